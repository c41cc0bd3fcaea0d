<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Framework_String</name>
    <message>
        <location filename="../../../framework/core/framework.cpp" line="117"/>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <location filename="../../../framework/core/framework.cpp" line="118"/>
        <source>You have to update this program for the regular usage.</source>
        <translation>Sie müssen dieses Programm aktualisieren, um es weiterhin normal verwenden zu können.</translation>
    </message>
</context>
<context>
    <name>UxApplicationUpdate</name>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="68"/>
        <source>No network support.</source>
        <translation>Keine Netzwerkunterstützung.</translation>
    </message>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="154"/>
        <source>Failed to connect network, please check your device and network connection.</source>
        <translation>Verbindung zum Netzwerk fehlgeschlagen. Bitte überprüfen Sie Ihr Gerät und Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="155"/>
        <source>Error code: %1.</source>
        <translation>Fehlercode: %1.</translation>
    </message>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="169"/>
        <source>Server response error.</source>
        <translation>Fehlerhafte Antwort des Servers.</translation>
    </message>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="174"/>
        <source>The current version is the latest version.</source>
        <translation>Die aktuelle Version ist die neueste Version.</translation>
    </message>
</context>
</TS>
