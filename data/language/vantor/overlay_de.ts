<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdMessageDlg</name>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>AdWidget</name>
    <message>
        <source>More about this offer</source>
        <translation>Mehr zu diesem Angebot</translation>
    </message>
</context>
</TS>
