<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DlgOpenDisc</name>
    <message>
        <source>Open Disc</source>
        <translation>ディスクを開く</translation>
    </message>
    <message>
        <source>Select a Blu-ray disc:</source>
        <translation>Blu-ray ディスクを選択してください:</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>フォルダーを開く...</translation>
    </message>
    <message>
        <source>Invalid Blu-ray file.</source>
        <translation>無効な Blu-ray ファイルです。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Invalid Blu-ray file.</source>
        <translation>無効な Blu-ray ファイルです。</translation>
    </message>
</context>
</TS>
