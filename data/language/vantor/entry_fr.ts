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
<context>
    <name>RunNotices</name>
    <message>
        <source>The installation is damaged: these files of it could not be read.</source>
        <translation>L&apos;installation est endommagée : ces fichiers n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Install the program again to repair it.</source>
        <translation>Réinstallez le programme pour la réparer.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read or written. The player goes on, but changes to its settings last only until it is closed.</source>
        <translation>Le fichier de paramètres « %1 » ne peut être ni lu ni écrit. Le lecteur continue, mais les modifications de ses paramètres ne durent que jusqu&apos;à sa fermeture.</translation>
    </message>
</context>
</TS>
