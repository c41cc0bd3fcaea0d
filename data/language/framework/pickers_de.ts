<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>UxColorDialog</name>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="59"/>
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="184"/>
        <source>&amp;Basic colors</source>
        <translation>&amp;Grundfarben</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="185"/>
        <source>&amp;Custom colors</source>
        <translation>&amp;Benutzerdefinierte Farben</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="186"/>
        <source>&amp;Add to Custom Colors</source>
        <translation>Zu benutzerdefinierten Farben &amp;hinzufügen</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="190"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolordialog.cpp" line="191"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="93"/>
        <source>Hu&amp;e:</source>
        <translation>&amp;Farbton:</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="94"/>
        <source>&amp;Sat:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="95"/>
        <source>&amp;Val:</source>
        <translation>Hell&amp;wert:</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="96"/>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="97"/>
        <source>&amp;Green:</source>
        <translation>Gr&amp;ün:</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="98"/>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;au:</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxcolorshower.cpp" line="99"/>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lphakanal:</translation>
    </message>
</context>
<context>
    <name>UxFontDialog</name>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="46"/>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="47"/>
        <source>Latin</source>
        <translation>Lateinisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="47"/>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="48"/>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="48"/>
        <source>Armenian</source>
        <translation>Armenisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="49"/>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="49"/>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="50"/>
        <source>Syriac</source>
        <translation>Syrisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="50"/>
        <source>Thaana</source>
        <translation>Thaana</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="51"/>
        <source>Devanagari</source>
        <translation>Devanagari</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="51"/>
        <source>Bengali</source>
        <translation>Bengalisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="52"/>
        <source>Gurmukhi</source>
        <translation>Gurmukhi</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="52"/>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="53"/>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="53"/>
        <source>Tamil</source>
        <translation>Tamilisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="54"/>
        <source>Telugu</source>
        <translation>Telugu</translation>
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
        <translation>Singhalesisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="56"/>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="56"/>
        <source>Lao</source>
        <translation>Laotisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="57"/>
        <source>Tibetan</source>
        <translation>Tibetisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="57"/>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="58"/>
        <source>Georgian</source>
        <translation>Georgisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="58"/>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="59"/>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="60"/>
        <source>Traditional Chinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="60"/>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="61"/>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="61"/>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="62"/>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="62"/>
        <source>Ogham</source>
        <translation>Ogham</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="63"/>
        <source>Runic</source>
        <translation>Runen</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="63"/>
        <source>N&apos;Ko</source>
        <translation>N&apos;Ko</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="97"/>
        <source>Select Font</source>
        <translation>Schriftart auswählen</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="252"/>
        <source>&amp;Font</source>
        <translation>Schrift&amp;art</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="253"/>
        <source>Font st&amp;yle</source>
        <translation>Schrift&amp;stil</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="254"/>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="255"/>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="256"/>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="257"/>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="258"/>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="259"/>
        <source>Wr&amp;iting System</source>
        <translation>Sc&amp;hriftsystem</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="262"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../framework/pickers/uxfontdialog.cpp" line="263"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
