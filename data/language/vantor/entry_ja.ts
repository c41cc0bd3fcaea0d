<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Vantor_Main</name>
    <message>
        <source>Loading language...</source>
        <translation>言語を読み込んでいます...</translation>
    </message>
    <message>
        <source>Framework initializing...</source>
        <translation>フレームワークを初期化しています...</translation>
    </message>
    <message>
        <source>Loading skin...</source>
        <translation>スキンを読み込んでいます...</translation>
    </message>
    <message>
        <source>Preparing main window...</source>
        <translation>メイン ウィンドウを準備しています...</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
</TS>
