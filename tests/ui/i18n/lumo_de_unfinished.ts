<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A German translation with one text finished, one left unfinished and
     one left empty, compiled with the game's own lrelease options. -->
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>スタート(&amp;S)</source>
        <translation type="unfinished">&amp;Starten</translation>
    </message>
    <message>
        <source>解答中</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
