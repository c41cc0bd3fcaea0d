<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Vantor_Main</name>
    <message>
        <source>Loading language...</source>
        <translation>Sprache wird geladen...</translation>
    </message>
    <message>
        <source>Framework initializing...</source>
        <translation>Framework wird initialisiert...</translation>
    </message>
    <message>
        <source>Loading skin...</source>
        <translation>Design wird geladen...</translation>
    </message>
    <message>
        <source>Preparing main window...</source>
        <translation>Hauptfenster wird vorbereitet...</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>RunNotices</name>
    <message>
        <source>The installation is damaged: these files of it could not be read.</source>
        <translation>Die Installation ist beschädigt: Diese Dateien konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Install the program again to repair it.</source>
        <translation>Installieren Sie das Programm erneut, um sie zu reparieren.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read or written. The player goes on, but changes to its settings last only until it is closed.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen oder geschrieben werden. Der Player läuft weiter, aber Änderungen an seinen Einstellungen gelten nur, bis er geschlossen wird.</translation>
    </message>
</context>
</TS>
