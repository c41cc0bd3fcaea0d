<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>The snapshot could not be saved in the folder &quot;%1&quot;. Choose another snapshot folder in the preferences.</source>
        <translation>Der Schnappschuss konnte nicht im Ordner „%1“ gespeichert werden. Wählen Sie in den Einstellungen einen anderen Ordner für Schnappschüsse.</translation>
    </message>
</context>
</TS>
