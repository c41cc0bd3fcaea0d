<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>Track %1</source>
        <translation>トラック %1</translation>
    </message>
</context>
</TS>
