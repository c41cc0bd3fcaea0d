<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>UxAboutDlg</name>
    <message>
        <location filename="../../../framework/windows/uxaboutdlg.ui" line="+14"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxaboutdlg.cpp" line="+75"/>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HomePage:</source>
        <translation>Page d’accueil :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support:</source>
        <translation>Assistance :</translation>
    </message>
</context>
<context>
    <name>UxCopyright</name>
    <message>
        <location filename="../../../framework/core/uxcopyright.cpp" line="+29"/>
        <source>Copyright © %1. All rights reserved.</source>
        <translation>Copyright © %1. Tous droits réservés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>UxProgressDialog</name>
    <message>
        <location filename="../../../framework/windows/uxprogressdialog.ui" line="+144"/>
        <location filename="../../../framework/windows/uxprogressdialog.cpp" line="+32"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UxUpdateDialog</name>
    <message>
        <location filename="../../../framework/windows/uxupdatedialog.ui" line="+14"/>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="+103"/>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="+13"/>
        <source>A new version is available.Would you like to update now?</source>
        <translation>Une nouvelle version est disponible. Voulez-vous effectuer la mise à jour maintenant ?</translation>
    </message>
    <message>
        <location line="+83"/>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="-12"/>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="+1"/>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxupdatedialog.cpp" line="+9"/>
        <source>You have to update this program for the regular usage.</source>
        <translation>Vous devez mettre à jour ce programme pour continuer à l’utiliser normalement.</translation>
    </message>
</context>
</TS>
