<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>The snapshot could not be saved in the folder &quot;%1&quot;. Choose another snapshot folder in the preferences.</source>
        <translation>スナップショットをフォルダー「%1」に保存できませんでした。環境設定で別のスナップショットフォルダーを選択してください。</translation>
    </message>
</context>
</TS>
