<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DlgOpenDisc</name>
    <message>
        <source>Open Disc</source>
        <translation>Disc öffnen</translation>
    </message>
    <message>
        <source>Select a Blu-ray disc:</source>
        <translation>Wählen Sie eine Blu-ray-Disc:</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Ordner öffnen...</translation>
    </message>
    <message>
        <source>Invalid Blu-ray file.</source>
        <translation>Ungültige Blu-ray-Datei.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Invalid Blu-ray file.</source>
        <translation>Ungültige Blu-ray-Datei.</translation>
    </message>
</context>
</TS>
