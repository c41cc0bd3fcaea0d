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
<context>
    <name>RunNotices</name>
    <message>
        <source>The installation is damaged: these files of it could not be read.</source>
        <translation>インストールが破損しています。次のファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Install the program again to repair it.</source>
        <translation>修復するには、プログラムを再インストールしてください。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read or written. The player goes on, but changes to its settings last only until it is closed.</source>
        <translation>設定ファイル「%1」を読み書きできません。プレーヤーはこのまま動作しますが、設定の変更は終了するまでしか保持されません。</translation>
    </message>
</context>
</TS>
