<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AdMessageDlg</name>
    <message>
        <source>Learn More</source>
        <translation>詳しく見る</translation>
    </message>
</context>
<context>
    <name>AdWidget</name>
    <message>
        <source>More about this offer</source>
        <translation>このキャンペーンの詳細</translation>
    </message>
</context>
</TS>
