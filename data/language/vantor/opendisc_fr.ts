<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DlgOpenDisc</name>
    <message>
        <source>Open Disc</source>
        <translation>Ouvrir un disque</translation>
    </message>
    <message>
        <source>Select a Blu-ray disc:</source>
        <translation>Sélectionnez un disque Blu-ray :</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Ouvrir un dossier...</translation>
    </message>
    <message>
        <source>Invalid Blu-ray file.</source>
        <translation>Fichier Blu-ray non valide.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Invalid Blu-ray file.</source>
        <translation>Fichier Blu-ray non valide.</translation>
    </message>
</context>
</TS>
