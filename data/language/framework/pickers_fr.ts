<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>UxColorDialog</name>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="59"/>
        <source>Select Color</source>
        <translation>Sélectionner une couleur</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="184"/>
        <source>&amp;Basic colors</source>
        <translation>Couleurs de &amp;base</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="185"/>
        <source>&amp;Custom colors</source>
        <translation>Couleurs &amp;personnalisées</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="186"/>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="190"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="191"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="93"/>
        <source>Hu&amp;e:</source>
        <translation>&amp;Teinte :</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="94"/>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturation :</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="95"/>
        <source>&amp;Val:</source>
        <translation>&amp;Valeur :</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="96"/>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge :</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="97"/>
        <source>&amp;Green:</source>
        <translation>V&amp;ert :</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="98"/>
        <source>Bl&amp;ue:</source>
        <translation>B&amp;leu :</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="99"/>
        <source>A&amp;lpha channel:</source>
        <translation>&amp;Canal alpha :</translation>
    </message>
</context>
<context>
    <name>UxFontDialog</name>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="46"/>
        <source>Any</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="47"/>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="47"/>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="48"/>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="48"/>
        <source>Armenian</source>
        <translation>Arménien</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="49"/>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="49"/>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="50"/>
        <source>Syriac</source>
        <translation>Syriaque</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="50"/>
        <source>Thaana</source>
        <translation>Thâna</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="51"/>
        <source>Devanagari</source>
        <translation>Dévanagari</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="51"/>
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="52"/>
        <source>Gurmukhi</source>
        <translation>Gurmukhî</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="52"/>
        <source>Gujarati</source>
        <translation>Goudjarati</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="53"/>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="53"/>
        <source>Tamil</source>
        <translation>Tamoul</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="54"/>
        <source>Telugu</source>
        <translation>Télougou</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="54"/>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="55"/>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="55"/>
        <source>Sinhala</source>
        <translation>Cingalais</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="56"/>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="56"/>
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="57"/>
        <source>Tibetan</source>
        <translation>Tibétain</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="57"/>
        <source>Myanmar</source>
        <translation>Birman</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="58"/>
        <source>Georgian</source>
        <translation>Géorgien</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="58"/>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="59"/>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="60"/>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="60"/>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="61"/>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="61"/>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="62"/>
        <source>Symbol</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="62"/>
        <source>Ogham</source>
        <translation>Ogham</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="63"/>
        <source>Runic</source>
        <translation>Runique</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="63"/>
        <source>N&apos;Ko</source>
        <translation>N&apos;Ko</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="97"/>
        <source>Select Font</source>
        <translation>Sélectionner une police</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="252"/>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="253"/>
        <source>Font st&amp;yle</source>
        <translation>St&amp;yle de police</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="254"/>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="255"/>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="256"/>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="257"/>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="258"/>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="259"/>
        <source>Wr&amp;iting System</source>
        <translation>Système d&apos;é&amp;criture</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="262"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="263"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
