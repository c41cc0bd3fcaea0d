<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Vantor_Main</name>
    <message>
        <source>Loading language...</source>
        <translation>Chargement de la langue...</translation>
    </message>
    <message>
        <source>Framework initializing...</source>
        <translation>Initialisation du framework...</translation>
    </message>
    <message>
        <source>Loading skin...</source>
        <translation>Chargement de l'apparence...</translation>
    </message>
    <message>
        <source>Preparing main window...</source>
        <translation>Préparation de la fenêtre principale...</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
</TS>
