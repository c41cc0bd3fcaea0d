<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdMessageDlg</name>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>AdWidget</name>
    <message>
        <source>More about this offer</source>
        <translation>En savoir plus sur cette offre</translation>
    </message>
</context>
</TS>
