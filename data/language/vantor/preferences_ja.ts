<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Snapshot Folder:</source>
        <translation>保存先フォルダー:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Snapshot Format:</source>
        <translation>画像形式:</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>更新設定</translation>
    </message>
    <message>
        <source>Check for Updates Automatically:</source>
        <translation>自動的に更新を確認する:</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>The settings could not be saved, because &quot;%1&quot; cannot be written.</source>
        <translation>設定を保存できませんでした。「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>You have changed some settings. Do you want to save the changes before exiting?</source>
        <translation>設定が変更されています。終了する前に変更を保存しますか?</translation>
    </message>
    <message>
        <source>Select Snapshot Folder</source>
        <translation>スナップショットの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not writable, Please select another one.</source>
        <translation>「%1」に書き込めません。別のフォルダーを選択してください。</translation>
    </message>
</context>
</TS>
