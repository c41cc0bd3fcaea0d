<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>UxAboutDlg</name>
    <message>
        <location filename="../../../framework/windows/uxaboutdlg.ui" line="+14"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxaboutdlg.cpp" line="+75"/>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HomePage:</source>
        <translation>Startseite:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support:</source>
        <translation>Support:</translation>
    </message>
</context>
<context>
    <name>UxCopyright</name>
    <message>
        <location filename="../../../framework/core/uxcopyright.cpp" line="+29"/>
        <source>Copyright © %1. All rights reserved.</source>
        <translation>Copyright © %1. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>UxProgressDialog</name>
    <message>
        <location filename="../../../framework/windows/uxprogressdialog.ui" line="+144"/>
        <location filename="../../../framework/windows/uxprogressdialog.cpp" line="+32"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UxUpdateDialog</name>
    <message>
        <location filename="../../../framework/windows/uxupdatedialog.ui" line="+14"/>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="+103"/>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="+13"/>
        <source>A new version is available.Would you like to update now?</source>
        <translation>Eine neue Version ist verfügbar. Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <location line="+83"/>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="-12"/>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="+1"/>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="+9"/>
        <source>You have to update this program for the regular usage.</source>
        <translation>Sie müssen dieses Programm aktualisieren, um es weiterhin normal verwenden zu können.</translation>
    </message>
</context>
</TS>
