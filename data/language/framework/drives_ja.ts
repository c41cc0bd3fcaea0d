<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>UxSplashScreen</name>
    <message>
        <location filename="../../../framework/windows/uxsplashscreen.ui" line="23"/>
        <source>Load...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxsplashscreen.ui" line="39"/>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxsplashscreen.ui" line="55"/>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
</context>
</TS>
