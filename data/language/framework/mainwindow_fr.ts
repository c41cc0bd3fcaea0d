<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>UxMainWindow</name>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="43"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="44"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="45"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="46"/>
        <source>S&amp;kin</source>
        <translation>&amp;Apparence</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="47"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="48"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="49"/>
        <source>&amp;User Help</source>
        <translation>Aide &amp;utilisateur</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="50"/>
        <source>&amp;Online Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="51"/>
        <source>&amp;Support</source>
        <translation>&amp;Assistance</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="52"/>
        <source>Up&amp;date...</source>
        <translation>&amp;Mise à jour...</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="53"/>
        <source>&amp;Home Page</source>
        <translation>Page d&apos;a&amp;ccueil</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="54"/>
        <source>&amp;Visit Product</source>
        <translation>&amp;Visiter la page du produit</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="55"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="62"/>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="63"/>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour en cours...</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="64"/>
        <source>Update Check</source>
        <translation>Vérification des mises à jour</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindow.cpp" line="66"/>
        <source>This program is not working. It will exit.</source>
        <translation>Ce programme ne fonctionne pas. Il va se fermer.</translation>
    </message>
</context>
<context>
    <name>UxMainWindowBase</name>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="30"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="31"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="32"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="33"/>
        <source>S&amp;kin</source>
        <translation>&amp;Apparence</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="34"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="35"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="36"/>
        <source>&amp;User Help</source>
        <translation>Aide &amp;utilisateur</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="37"/>
        <source>&amp;Online Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="38"/>
        <source>&amp;Support</source>
        <translation>&amp;Assistance</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="39"/>
        <source>Up&amp;date...</source>
        <translation>&amp;Mise à jour...</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="40"/>
        <source>&amp;Home Page</source>
        <translation>Page d&apos;a&amp;ccueil</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="41"/>
        <source>&amp;Visit Product</source>
        <translation>&amp;Visiter la page du produit</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="42"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="49"/>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="50"/>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour en cours...</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="51"/>
        <source>Update Check</source>
        <translation>Vérification des mises à jour</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowbase.cpp" line="53"/>
        <source>This program is not working. It will exit.</source>
        <translation>Ce programme ne fonctionne pas. Il va se fermer.</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxmainwindowlinks.cpp" line="74"/>
        <source>The user manual is not installed:
%1</source>
        <translation>Le manuel d&apos;utilisation n&apos;est pas installé :
%1</translation>
    </message>
</context>
<context>
    <name>UxNativeMainWindow</name>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="26"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="27"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="28"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="29"/>
        <source>S&amp;kin</source>
        <translation>&amp;Apparence</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="30"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="31"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="32"/>
        <source>&amp;User Help</source>
        <translation>Aide &amp;utilisateur</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="33"/>
        <source>&amp;Online Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="34"/>
        <source>&amp;Support</source>
        <translation>&amp;Assistance</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="35"/>
        <source>Up&amp;date...</source>
        <translation>&amp;Mise à jour...</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="36"/>
        <source>&amp;Home Page</source>
        <translation>Page d&apos;a&amp;ccueil</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="37"/>
        <source>&amp;Visit Product</source>
        <translation>&amp;Visiter la page du produit</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="38"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="45"/>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="46"/>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour en cours...</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="47"/>
        <source>Update Check</source>
        <translation>Vérification des mises à jour</translation>
    </message>
    <message>
        <location filename="../../../framework/windows/uxnativemainwindow.cpp" line="49"/>
        <source>This program is not working. It will exit.</source>
        <translation>Ce programme ne fonctionne pas. Il va se fermer.</translation>
    </message>
</context>
</TS>
