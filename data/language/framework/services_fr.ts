<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Framework_String</name>
    <message>
        <location filename="../../../framework/core/framework.cpp" line="117"/>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <location filename="../../../framework/core/framework.cpp" line="118"/>
        <source>You have to update this program for the regular usage.</source>
        <translation>Vous devez mettre à jour ce programme pour continuer à l’utiliser normalement.</translation>
    </message>
</context>
<context>
    <name>UxApplicationUpdate</name>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="68"/>
        <source>No network support.</source>
        <translation>Aucune prise en charge du réseau.</translation>
    </message>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="154"/>
        <source>Failed to connect network, please check your device and network connection.</source>
        <translation>Échec de la connexion au réseau. Veuillez vérifier votre appareil et votre connexion réseau.</translation>
    </message>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="155"/>
        <source>Error code: %1.</source>
        <translation>Code d’erreur : %1.</translation>
    </message>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="169"/>
        <source>Server response error.</source>
        <translation>Erreur dans la réponse du serveur.</translation>
    </message>
    <message>
        <location filename="../../../framework/core/uxapplicationupdate.cpp" line="174"/>
        <source>The current version is the latest version.</source>
        <translation>La version actuelle est la plus récente.</translation>
    </message>
</context>
</TS>
