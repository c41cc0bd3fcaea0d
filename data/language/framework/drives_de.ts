<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>UxSplashScreen</name>
    <message>
        <location filename="../../../framework/windows/uxsplashscreen.ui" line="23"/>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxsplashscreen.ui" line="39"/>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxsplashscreen.ui" line="55"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
</TS>
