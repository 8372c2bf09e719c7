<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>%1 (%2, %3 行)</source>
        <translation>%1 (%2, Zeile %3)</translation>
    </message>
    <message>
        <source>アサート失敗</source>
        <translation>Assertion fehlgeschlagen</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>Über Lumo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>アイコン</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: %1 [オプション]
ランプを押して、すべてのランプを点けるか消すかしてそろえるパズルです。

オプション:
  -h, --help         この説明を表示して終わります。
  -v, --version      バージョンを表示して終わります。
  --lang &lt;コード&gt;    表示の言語を選びます (%2)。
                     環境変数 LUMO_LANG でも選べます。
</source>
        <extracomment>The whole text of &quot;lumo --help&quot;. %1 is the program&apos;s name, %2 the codes of the languages (&quot;ja, de, en&quot;). Keep the option names as they are; align the descriptions as you like.</extracomment>
        <translation>Aufruf: %1 [Optionen]
Ein Lampenrätsel: Drücke Lampen, bis alle Lampen leuchten oder alle dunkel sind.

Optionen:
  -h, --help         Diese Hilfe zeigen und beenden.
  -v, --version      Die Version zeigen und beenden.
  --lang &lt;code&gt;      In dieser Sprache spielen (%2).
                     Die Umgebungsvariable LUMO_LANG tut dasselbe.
</translation>
    </message>
    <message>
        <source>%1: 知らないオプションです: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: unbekannte Option: %2</translation>
    </message>
    <message>
        <source>%1: オプション %2 には値が要ります</source>
        <translation>%1: Option %2 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1: 余分な引数です: %2</source>
        <translation>%1: unerwartetes Argument: %2</translation>
    </message>
</context>
<context>
    <name>FieldSizeDialog</name>
    <message>
        <source>フィールドの設定</source>
        <translation>Feldgröße</translation>
    </message>
    <message>
        <source>サイズ(&amp;S)</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>よこ幅 (3 ~ 20)</source>
        <translation>Breite (3–20)</translation>
    </message>
    <message>
        <source>たて幅 (3 ~ 20)</source>
        <translation>Höhe (3–20)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>よこ幅 (%1 ～ %2)</source>
        <extracomment>%1 and %2 are the smallest and largest number of lamps across.</extracomment>
        <translation>Breite (%1–%2)</translation>
    </message>
    <message>
        <source>たて幅 (%1 ～ %2)</source>
        <extracomment>%1 and %2 are the smallest and largest number of lamps down.</extracomment>
        <translation>Höhe (%1–%2)</translation>
    </message>
    <message>
        <source>よこ幅</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>たて幅</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>よこ幅の増減</source>
        <translation>Breite ändern</translation>
    </message>
    <message>
        <source>よこ幅を増やす</source>
        <translation>Breiter</translation>
    </message>
    <message>
        <source>よこ幅を減らす</source>
        <translation>Schmaler</translation>
    </message>
    <message>
        <source>たて幅の増減</source>
        <translation>Höhe ändern</translation>
    </message>
    <message>
        <source>たて幅を増やす</source>
        <translation>Höher</translation>
    </message>
    <message>
        <source>たて幅を減らす</source>
        <translation>Niedriger</translation>
    </message>
    <message>
        <source>「%1」は入力できません。%2 から %3 までの数を数字で入力してください。</source>
        <extracomment>Said and shown when a character other than a digit is typed into an entry; %1 is that character, %2 and %3 the limits.</extracomment>
        <translation>„%1“ kann hier nicht eingegeben werden. Gib eine Zahl von %2 bis %3 in Ziffern ein.</translation>
    </message>
    <message>
        <source>たて幅、%1 から %2 までの数</source>
        <extracomment>A screen reader&apos;s description of the height entry; %1 and %2 are the limits.</extracomment>
        <translation>Höhe: eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>よこ幅、%1 から %2 までの数</source>
        <extracomment>A screen reader&apos;s description of the width entry; %1 and %2 are the limits.</extracomment>
        <translation>Breite: eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>%1 が最大です</source>
        <extracomment>Said when a number is brought down to, or stays at, the largest side; %1 is it.</extracomment>
        <translation>%1 ist der größte Wert</translation>
    </message>
    <message>
        <source>%1 が最小です</source>
        <extracomment>Said when a number is brought up to, or stays at, the smallest side; %1 is it.</extracomment>
        <translation>%1 ist der kleinste Wert</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>ファイル「%1」: %2（%3）</source>
        <extracomment>%1 a file&apos;s path, %2 why it failed, %3 the system&apos;s own words</extracomment>
        <translation>Datei „%1“: %2 (%3)</translation>
    </message>
    <message>
        <source>ファイル「%1」: %2</source>
        <extracomment>%1 a file&apos;s path, %2 why it failed</extracomment>
        <translation>Datei „%1“: %2</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーが見つかりません</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>読み取り専用のファイルです</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>Das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>Nicht genug Platz auf dem Datenträger</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation>Das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>ほかのユーザーが作ったシンボリックリンクなので使えません</source>
        <translation>Das ist ein symbolischer Link eines anderen Benutzers und wird daher nicht verwendet</translation>
    </message>
    <message>
        <source>ゲームの実行ファイルそのものです</source>
        <translation>Das ist die ausführbare Datei des Spiels selbst</translation>
    </message>
    <message>
        <source>ほかのプログラムが使用中です</source>
        <translation>Ein anderes Programm verwendet sie</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>フォルダーではなくファイルです</source>
        <translation>Das ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>フォルダーに新しいファイルを作れず、その場で書き換えると途中で止まったときに成績が失われるおそれがあります</source>
        <translation>Im Ordner kann keine neue Datei angelegt werden, und die Datei an Ort und Stelle neu zu schreiben, könnte Ergebnisse kosten, wenn es mittendrin abbricht</translation>
    </message>
    <message>
        <source>空いているファイル名がありません</source>
        <translation>Es ist kein freier Dateiname mehr übrig</translation>
    </message>
    <message>
        <source>ファイルを読み書きできません</source>
        <translation>Die Datei kann nicht gelesen oder geschrieben werden</translation>
    </message>
    <message>
        <source>ほかのユーザーのフォルダーなので使えません</source>
        <translation>Das ist der Ordner eines anderen Benutzers und wird daher nicht verwendet</translation>
    </message>
    <message>
        <source>ファイルが大きすぎて成績の記録とは考えられないため、手を付けずに残しました</source>
        <translation>Die Datei ist zu groß für eine Ergebnisliste und wurde daher nicht angerührt</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>次の成績は、一覧に表示していたものと同じだと確かめられなかったため、成績ファイル %1 に残してあります。次に起動したとき、一覧にまた表示されます。</source>
        <extracomment>After clearing the results list: the game could not make sure that these lines of the file (%1) are the games the list showed (another program changed the file), so it left them there.</extracomment>
        <translation>Die folgenden Ergebnisse ließen sich nicht als die in der Liste gezeigten bestätigen und bleiben deshalb in der Ergebnisdatei %1. Beim nächsten Start erscheinen sie wieder in der Liste.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>目的</source>
        <translation>Das Ziel</translation>
    </message>
    <message>
        <source>ランプの並んだ盤面を、すべて点いた状態か、すべて消えた状態にそろえれば勝ちです。ランプをクリックすると、そのランプのまわりのいくつかが点いたり消えたりします。どのランプが変わるかは、選んでいるパターンで決まります。</source>
        <translation>Bringe alle Lampen des Spielfelds in denselben Zustand: alle an oder alle aus. Ein Klick auf eine Lampe schaltet einige Lampen um sie herum an oder aus; welche, hängt vom gewählten Muster ab.</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>パターンは、ゲームをしていない間に「ゲーム」→「パターン」で選べます。図の真ん中が押したランプで、点いているランプが、一押しで切り替わるランプです。盤面の端では、はみ出した分は何も起こりません。</source>
        <translation>Wähle ein Muster unter Spiel → Muster, solange kein Spiel läuft. In jeder Zeichnung ist die hervorgehobene Lampe in der Mitte die, die du drückst, und die leuchtenden Lampen sind die, die ein einzelner Druck umschaltet. Am Rand des Spielfelds entfällt einfach, was außerhalb läge.</translation>
    </message>
    <message>
        <source>十字: 押したランプと、その上下左右のランプ。</source>
        <translation>Kreuz: die gedrückte Lampe und die Lampen darüber, darunter, links und rechts davon.</translation>
    </message>
    <message>
        <source>×字: 押したランプと、その斜めの四つのランプ。</source>
        <translation>Diagonalkreuz: die gedrückte Lampe und ihre vier diagonalen Nachbarn.</translation>
    </message>
    <message>
        <source>□字: 押したランプと、それを囲む八つのランプ。</source>
        <translation>Quadrat: die gedrückte Lampe und alle acht Lampen um sie herum.</translation>
    </message>
    <message>
        <source>十字中抜き: 上下左右の四つのランプ。押したランプ自体は変わりません。</source>
        <translation>Hohles Kreuz: die vier Lampen darüber, darunter, links und rechts. Die gedrückte Lampe selbst bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>×字中抜き: 斜めの四つのランプ。押したランプ自体は変わりません。</source>
        <translation>Hohles Diagonalkreuz: die vier diagonalen Nachbarn. Die gedrückte Lampe selbst bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>□字中抜き: まわりの八つのランプ。押したランプ自体は変わりません。</source>
        <translation>Hohles Quadrat: die acht Lampen um sie herum. Die gedrückte Lampe selbst bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>時間、クリック数、成績</source>
        <translation>Uhr, Klicks und Ergebnisse</translation>
    </message>
    <message>
        <source>「ゲーム」→「スタート」(F2) で盤面がばらばらになり、時計が動き出します。ステータスバーの右には、かかった時間と押した回数が 00:01:15#12 のように出ます。ステータスバーにマウスを置くと、いまのパターンと盤面の大きさが出ます。</source>
        <translation>Spiel → Starten (F2) mischt das Spielfeld und startet die Uhr. Rechts in der Statusleiste stehen die bisherige Zeit und die Zahl der Klicks, etwa 00:01:15#12. Lass die Maus auf der Statusleiste ruhen, um das aktuelle Muster und die Feldgröße zu sehen.</translation>
    </message>
    <message>
        <source>そろえると、時間、クリック数、パターン、盤面の大きさ、日付が「これまでの成績」に加わります。パターンと大きさごとに一番速い時間は太字です。見出しをクリックするとその列で並べ替わり、「成績のクリア」ですべて消せます。</source>
        <translation>Wenn du das Spielfeld löst, kommen Zeit, Klicks, Muster, Feldgröße und Datum zu Spiel → Ergebnisse hinzu. Die schnellste Zeit für jedes Muster und jede Feldgröße ist fett. Klicke auf eine Spaltenüberschrift, um danach zu sortieren; Ergebnisse löschen entfernt alle.</translation>
    </message>
    <message>
        <source>休憩とギブアップ</source>
        <translation>Pause und Aufgeben</translation>
    </message>
    <message>
        <source>「休憩」(P) で時計が止まり、その間はランプを押せません。同じ項目の「再開」で続けます。</source>
        <translation>Pause (P) hält die Uhr an, und Lampen lassen sich erst wieder drücken, wenn du Weiter wählst, denselben Menüeintrag.</translation>
    </message>
    <message>
        <source>「ギブアップ」でゲームをやめます。そのあと答えを見ることにすると、押すべきランプを一つずつ点滅させてから押し、盤面がそろうまで見せます。Esc キーで途中でやめられます。成績には残りません。</source>
        <translation>Aufgeben beendet das Spiel. Wenn du danach die Lösung sehen willst, lässt das Spiel jede Lampe, die noch gedrückt werden muss, blinken, drückt sie und macht weiter, bis das Spielfeld gelöst ist. Mit Esc brichst du vorzeitig ab. Ein aufgegebenes Spiel kommt nicht zu den Ergebnissen.</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>最初の一押しでカーソル (白黒の枠) を出し、次から動かします。端で止まります。</source>
        <translation>Der erste Druck zeigt den Cursor (einen schwarz-weißen Rahmen); danach bewegen sie ihn. Am Rand bleibt er stehen.</translation>
    </message>
    <message>
        <source>Home、End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>行の最初か最後のランプへ移ります。</source>
        <translation>Zur ersten oder letzten Lampe der Zeile springen.</translation>
    </message>
    <message>
        <source>Space、Enter</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>カーソルの下のランプを押します。クリックと同じです。</source>
        <translation>Die Lampe unter dem Cursor drücken, genau wie ein Klick.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Ein Spiel starten</translation>
    </message>
    <message>
        <source>P、Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>休憩と再開</source>
        <translation>Pause und weiter</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>答えの再生をすぐにやめます。盤面はそのままです。</source>
        <translation>Die Wiedergabe der Lösung sofort anhalten; das Spielfeld bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>この説明</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <source>ファイルの場所</source>
        <translation>Wo deine Dateien liegen</translation>
    </message>
    <message>
        <source>設定 (盤面の大きさとパターン) は %1 に、ゲームを閉じるときに保存されます。成績は %2 に、勝ったその場で書き足されます。</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the results file&apos;s.</extracomment>
        <translation>Deine Einstellungen (Feldgröße und Muster) werden beim Schließen des Spiels in %1 gespeichert. Jedes gewonnene Spiel kommt in dem Moment, in dem du es gewinnst, zu deinen Ergebnissen in %2 hinzu.</translation>
    </message>
    <message>
        <source>自分で書き込めるフォルダーから動かしたゲームは、実行ファイルの横にこの二つを置きます。インストールしたゲームは、設定を ~/.config/lumo に、成績を ~/.local/share/lumo に置きます。</source>
        <translation>Eine Kopie des Spiels, die aus einem Ordner läuft, in den du schreiben darfst, legt diese beiden Dateien neben ihre ausführbare Datei. Ein installiertes Spiel legt seine Einstellungen in ~/.config/lumo und seine Ergebnisse in ~/.local/share/lumo ab.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>キーボードでは、Ctrl+1 から Ctrl+6 で左から数えてその番目の列で並べ替わり、同じキーをもう一度押すと逆の順になります。Esc キーで閉じます。</source>
        <translation>Mit der Tastatur sortieren Strg+1 bis Strg+6 nach der ersten bis sechsten Spalte von links; dieselbe Taste noch einmal kehrt die Reihenfolge um. Esc schließt die Liste.</translation>
    </message>
    <message>
        <source>F10、Alt</source>
        <translation>F10, Alt</translation>
    </message>
    <message>
        <source>メニューバーへ移ります。</source>
        <translation>Zur Menüleiste wechseln.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A line of the keys in How to Play: %1 the key (in bold), %2 what it does.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>待機中</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>遊戯中</source>
        <translation>Im Spiel</translation>
    </message>
    <message>
        <source>休憩中</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>設定中</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>解答中</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>スタート(&amp;S)</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>休憩(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>ギブアップ(&amp;G)</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>フィールド(&amp;F)...</source>
        <translation>&amp;Feldgröße…</translation>
    </message>
    <message>
        <source>パターン(&amp;P)</source>
        <translation>&amp;Muster</translation>
    </message>
    <message>
        <source>十字(&amp;1)</source>
        <translation>&amp;1 Kreuz</translation>
    </message>
    <message>
        <source>×字(&amp;2)</source>
        <translation>&amp;2 Diagonalkreuz</translation>
    </message>
    <message>
        <source>□字(&amp;3)</source>
        <translation>&amp;3 Quadrat</translation>
    </message>
    <message>
        <source>十字中抜き(&amp;4)</source>
        <translation>&amp;4 Hohles Kreuz</translation>
    </message>
    <message>
        <source>×字中抜き(&amp;5)</source>
        <translation>&amp;5 Hohles Diagonalkreuz</translation>
    </message>
    <message>
        <source>□字中抜き(&amp;6)</source>
        <translation>&amp;6 Hohles Quadrat</translation>
    </message>
    <message>
        <source>これまでの成績(&amp;S)...</source>
        <translation>&amp;Ergebnisse…</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>その他(&amp;O)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>遊び方(&amp;H)…</source>
        <translation>&amp;Spielanleitung…</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>Ü&amp;ber Lumo…</translation>
    </message>
    <message>
        <source>Now Status<byte value="xd"/>
Pattern : %1, Field : %2</source>
        <extracomment>Tooltip of the status bar. %1 is the pattern&apos;s short name, %2 the field size (&quot;5 × 5&quot;).</extracomment>
        <translation>Status<byte value="xd"/>
Muster: %1, Feld: %2</translation>
    </message>
    <message>
        <source>再開(&amp;P)</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message numerus="yes">
        <source>くりあ<byte value="xd"/>
<byte value="xd"/>
クリック : %n 回</source>
        <extracomment>The win message; %n is the number of clicks.</extracomment>
        <translation>
            <numerusform>Geschafft!<byte value="xd"/>
<byte value="xd"/>
Gelöst mit %n Klick.</numerusform>
            <numerusform>Geschafft!<byte value="xd"/>
<byte value="xd"/>
Gelöst mit %n Klicks.</numerusform>
        </translation>
    </message>
    <message>
        <source>ギブアップ？</source>
        <translation>Dieses Spiel aufgeben?</translation>
    </message>
    <message numerus="yes">
        <source>ギブアップ<byte value="xd"/>
<byte value="xd"/>
クリック : %n 回</source>
        <extracomment>After giving up; %n is the number of clicks made.</extracomment>
        <translation>
            <numerusform>Aufgegeben.<byte value="xd"/>
<byte value="xd"/>
Du hattest %n Klick gemacht.</numerusform>
            <numerusform>Aufgegeben.<byte value="xd"/>
<byte value="xd"/>
Du hattest %n Klicks gemacht.</numerusform>
        </translation>
    </message>
    <message>
        <source>この先の答えをご覧になりますか？</source>
        <translation>Möchtest du den Rest der Lösung sehen?</translation>
    </message>
    <message>
        <source>以上です。<byte value="xd"/>
次回も頑張ってください。</source>
        <translation>Das war die ganze Lösung.<byte value="xd"/>
Viel Glück beim nächsten Mal!</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>The field size in the status bar&apos;s tooltip: %1 lamps across, %2 down.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>読込中…</source>
        <extracomment>In the status bar while the results history is read at start-up.</extracomment>
        <translation>Lädt…</translation>
    </message>
    <message>
        <source>保存中…</source>
        <extracomment>In the status bar while a save waits for the disk or for another copy&apos;s lock.</extracomment>
        <translation>Speichert…</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>＋</source>
        <extracomment>Short name of the cross pattern (a plus sign), in the results list and the status hint.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>Short name of the diagonal cross pattern.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>□</source>
        <extracomment>Short name of the 3 by 3 square pattern.</extracomment>
        <translation>□</translation>
    </message>
    <message>
        <source>＋抜</source>
        <extracomment>Short name of the cross without the pressed lamp.</extracomment>
        <translation>+ hohl</translation>
    </message>
    <message>
        <source>×抜</source>
        <extracomment>Short name of the diagonal cross without the pressed lamp.</extracomment>
        <translation>× hohl</translation>
    </message>
    <message>
        <source>□抜</source>
        <extracomment>Short name of the square without the pressed lamp.</extracomment>
        <translation>□ hohl</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>これまでの成績</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>成績のクリア</source>
        <translation>Ergebnisse löschen</translation>
    </message>
    <message>
        <source>これまでの成績データを全て削除しますか？</source>
        <translation>Alle deine Ergebnisse löschen?</translation>
    </message>
    <message>
        <source>成績の一覧</source>
        <translation>Liste der Ergebnisse</translation>
    </message>
    <message>
        <source>番号順 (記録した順) に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by its number column.</extracomment>
        <translation>Nach Nummer sortiert, in der Reihenfolge der Einträge</translation>
    </message>
    <message>
        <source>番号の大きい順 (新しい記録から) に並べ替えました</source>
        <translation>Nach Nummer sortiert, neueste zuerst</translation>
    </message>
    <message>
        <source>時間の短い順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by time.</extracomment>
        <translation>Nach Zeit sortiert, schnellste zuerst</translation>
    </message>
    <message>
        <source>時間の長い順に並べ替えました</source>
        <translation>Nach Zeit sortiert, langsamste zuerst</translation>
    </message>
    <message>
        <source>クリックの少ない順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by clicks.</extracomment>
        <translation>Nach Klicks sortiert, wenigste zuerst</translation>
    </message>
    <message>
        <source>クリックの多い順に並べ替えました</source>
        <translation>Nach Klicks sortiert, meiste zuerst</translation>
    </message>
    <message>
        <source>パターンのメニュー順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by pattern (the order of the Pattern menu).</extracomment>
        <translation>Nach Muster sortiert, in der Reihenfolge des Menüs</translation>
    </message>
    <message>
        <source>パターンのメニューの逆順に並べ替えました</source>
        <translation>Nach Muster sortiert, in umgekehrter Reihenfolge des Menüs</translation>
    </message>
    <message>
        <source>フィールドの小さい順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by field size (width first, then height).</extracomment>
        <translation>Nach Feldgröße sortiert, kleinste zuerst</translation>
    </message>
    <message>
        <source>フィールドの大きい順に並べ替えました</source>
        <translation>Nach Feldgröße sortiert, größte zuerst</translation>
    </message>
    <message>
        <source>日付の古い順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by date.</extracomment>
        <translation>Nach Datum sortiert, älteste zuerst</translation>
    </message>
    <message>
        <source>日付の新しい順に並べ替えました</source>
        <translation>Nach Datum sortiert, neueste zuerst</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>番号</source>
        <extracomment>Column of the results list: the row&apos;s place in the history.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>Klicks</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>フィールド</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>設定と成績を保存できませんでした。</source>
        <translation>Deine Einstellungen und Ergebnisse konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>Deine Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>成績を保存できませんでした。</source>
        <translation>Deine Ergebnisse konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>最後まで読み込めなかったため、書き換えずに残しました（%1）。</source>
        <extracomment>%1 why the file could not be read</extracomment>
        <translation>Sie konnte nicht bis zum Ende gelesen werden und blieb daher unverändert (%1).</translation>
    </message>
    <message>
        <source>%1。</source>
        <extracomment>%1 why the file could not be written</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>今回の成績は次のファイルにも保存できず、失われました。<byte value="xd"/>
%1<byte value="xd"/>
%2。</source>
        <extracomment>%1 the recovery file&apos;s path, %2 why it could not be written</extracomment>
        <translation>Die Ergebnisse dieser Sitzung konnten auch in dieser Datei nicht gespeichert werden und sind verloren:<byte value="xd"/>
%1<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>次の行を成績ファイルの最後に書き足せば、成績を取り戻せます。<byte value="xd"/>
%1</source>
        <extracomment>%1 the lost results, one line each, as the results file holds them</extracomment>
        <translation>Um sie zurückzubekommen, füge diese Zeilen am Ende der Ergebnisdatei an:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>保存のためのロックを取得できません（%1）</source>
        <extracomment>%1 why the lock could not be had</extracomment>
        <translation>Die Sperre zum Speichern konnte nicht gesetzt werden (%1)</translation>
    </message>
    <message>
        <source>メモリが足りないため、成績と設定を保存できなかったおそれがあります。</source>
        <translation>Der Arbeitsspeicher ist ausgegangen, daher wurden deine Ergebnisse und Einstellungen möglicherweise nicht gespeichert.</translation>
    </message>
    <message>
        <source>次の成績は次のファイルに保存しました。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 the recovery file&apos;s path, %2 the results just put there, one line each, as the results file holds them</extracomment>
        <translation>Diese Ergebnisse wurden stattdessen in dieser Datei gespeichert. Sobald die Ergebnisdatei wieder beschrieben werden kann, verschiebt das Spiel sie von selbst zurück.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>次のファイルに保存していた成績を成績ファイルに戻しました。<byte value="xd"/>
%1</source>
        <extracomment>%1 the recovery file the result was kept in</extracomment>
        <translation>Das in dieser Datei aufbewahrte Ergebnis wurde in die Ergebnisdatei zurückgeschoben:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルに保存していた成績 %2 件を成績ファイルに戻しました。<byte value="xd"/>
%1</source>
        <extracomment>%1 the recovery file the results were kept in, %2 how many results (2 or more)</extracomment>
        <translation>Die %2 in dieser Datei aufbewahrten Ergebnisse wurden in die Ergebnisdatei zurückgeschoben:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>成績は成績ファイルに書き込みましたが、ディスクに確実に記録されたかどうかを確かめられませんでした（%2）。書き足し直す必要はありません。<byte value="xd"/>
%1</source>
        <extracomment>%1 the results file, %2 why the flush to the disk failed</extracomment>
        <translation>Das Ergebnis wurde in die Ergebnisdatei geschrieben, aber ob es sicher auf dem Datenträger angekommen ist, ließ sich nicht bestätigen (%2). Es muss nicht noch einmal hinzugefügt werden.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルには成績が保存されていますが、ゲームが書いたときのままではないため、ゲームは成績ファイルに戻さず、消さずに残しています。中の成績を戻すには、その行を成績ファイルの最後に書き足してください。<byte value="xd"/>
%1</source>
        <extracomment>%1 a recovery file that no longer holds just what the game wrote (the player changed it)</extracomment>
        <translation>Diese Datei enthält Ergebnisse, ist aber nicht mehr so, wie das Spiel sie geschrieben hat. Deshalb verschiebt das Spiel sie weder in die Ergebnisdatei zurück noch löscht es die Datei. Um sie zurückzubekommen, füge ihre Zeilen selbst am Ende der Ergebnisdatei an.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次の成績はまだ成績ファイルに戻せず、次のファイルに残っています。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 a recovery file, %2 the results it holds, one line each, as the results file holds them</extracomment>
        <translation>Diese Ergebnisse konnten noch nicht in die Ergebnisdatei zurückverschoben werden und liegen weiter in dieser Datei. Sobald die Ergebnisdatei wieder beschrieben werden kann, verschiebt das Spiel sie von selbst zurück.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>確認</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>TAnnouncements</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A lamp and its state in a screen reader&apos;s summary of a press: %1 the lamp (&quot;Row 2, column 3&quot;), %2 its state.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 を押しました (%2のまま)</source>
        <extracomment>A press of a hollow pattern leaves the pressed lamp as it was; %1 the lamp, %2 its state.</extracomment>
        <translation>%1 gedrückt, bleibt %2</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins the lamps of a press summary&apos;s list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>ほかに変わったランプ: %1</source>
        <extracomment>After the pressed lamp: the other lamps the press changed; %1 lists them with their states.</extracomment>
        <translation>außerdem geändert: %1</translation>
    </message>
    <message numerus="yes">
        <source>ほかに %n 個が変わり、うち %1 個が点灯</source>
        <extracomment>After the pressed lamp, when many others changed: %n how many, %1 how many of them are lit now.</extracomment>
        <translation>
            <numerusform>außerdem geändert: %n Lampe, %1 jetzt an</numerusform>
            <numerusform>außerdem geändert: %n Lampen, %1 jetzt an</numerusform>
        </translation>
    </message>
    <message>
        <source>%1。%2</source>
        <extracomment>The two parts of a press summary: %1 the pressed lamp, %2 the others.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>ゲームが始まっていません。F2 キーで始めます。</source>
        <extracomment>A lamp was pressed while no game runs.</extracomment>
        <translation>Es läuft kein Spiel. Drücke F2, um eines zu starten.</translation>
    </message>
    <message>
        <source>休憩中はランプを押せません。P キーで再開します。</source>
        <extracomment>A lamp was pressed during a pause.</extracomment>
        <translation>Das Spiel ist pausiert: Lampen können nicht gedrückt werden. Drücke P, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>答えの再生中はランプを押せません。</source>
        <extracomment>A lamp was pressed while the answer is replayed.</extracomment>
        <translation>Die Lösung wird abgespielt: Lampen können nicht gedrückt werden.</translation>
    </message>
    <message>
        <source>ゲーム開始。%2 個のうち %1 個が点灯しています。</source>
        <extracomment>A game has started; %1 lamps of %2 are lit.</extracomment>
        <translation>Spiel gestartet: %1 von %2 Lampen sind an.</translation>
    </message>
    <message>
        <source>休憩中。P キーで再開します。</source>
        <extracomment>The game was paused.</extracomment>
        <translation>Pause. Drücke P, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>再開しました。</source>
        <extracomment>The game goes on after a pause.</extracomment>
        <translation>Weiter geht’s.</translation>
    </message>
    <message>
        <source>答え: %1 を押します</source>
        <extracomment>The answer replay is about to press this lamp; %1 the lamp.</extracomment>
        <translation>Lösung: %1 wird gedrückt</translation>
    </message>
    <message numerus="yes">
        <source>全部そろいました。時間 %1、クリック %n 回。</source>
        <extracomment>Every lamp is alike: the game is won in the time %1 (in words) with %n clicks.</extracomment>
        <translation>
            <numerusform>Gelöst mit %n Klick in %1.</numerusform>
            <numerusform>Gelöst mit %n Klicks in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1時間%2分%3秒</source>
        <extracomment>A time in words for a screen reader: %1 hours, %2 minutes, %3 seconds.</extracomment>
        <translation>%1 Stunden %2 Minuten %3 Sekunden</translation>
    </message>
    <message>
        <source>フィールドを よこ %1、たて %2 にしました。ランプはすべて消灯しています。</source>
        <extracomment>The field got a new size from the field size dialog: %1 lamps across, %2 down, all dark.</extracomment>
        <translation>Das Spielfeld ist jetzt %1 Lampen breit und %2 Lampen hoch; alle Lampen sind aus.</translation>
    </message>
</context>
<context>
    <name>TFieldAccess</name>
    <message>
        <source>%1行目 %2列目</source>
        <extracomment>A lamp of the field as a screen reader names it; %1 is its row, %2 its column, both counted from 1.</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>点灯</source>
        <extracomment>Said by a screen reader after a lamp&apos;s name.</extracomment>
        <translation>an</translation>
    </message>
    <message>
        <source>消灯</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>TFieldImage</name>
    <message>
        <source>フィールド</source>
        <translation>Lampen</translation>
    </message>
    <message>
        <source>ランプの並ぶ盤面です。矢印キーでカーソルを動かし、スペースキーかEnterキーでランプを押します。</source>
        <translation>Das Spielfeld aus Lampen. Bewege den Cursor mit den Pfeiltasten; drücke eine Lampe mit der Leertaste oder Eingabe.</translation>
    </message>
</context>
<context>
    <name>TStatusPanels</name>
    <message>
        <source>ゲームの状態</source>
        <translation>Spielstatus</translation>
    </message>
    <message>
        <source>経過時間とクリック数</source>
        <translation>Spielzeit und Klicks</translation>
    </message>
    <message>
        <source>状態: %1</source>
        <extracomment>A screen reader&apos;s words for the status bar&apos;s state panel; %1 is the state shown.</extracomment>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>経過時間 %1時間%2分%3秒、クリック %4回</source>
        <extracomment>A screen reader&apos;s words for the clock panel &quot;01:02:03#45&quot;: hours, minutes, seconds, clicks.</extracomment>
        <translation>Zeit %1 h %2 min %3 s, Klicks: %4</translation>
    </message>
</context>
<context>
    <name>WindowFiles</name>
    <message>
        <source>保存に時間がかかっているため、保存が終わる前にゲームを終了します。</source>
        <extracomment>The close waited for the saves as long as it could; what follows was not saved yet.</extracomment>
        <translation>Das Speichern dauert zu lange; das Spiel endet, bevor es fertig gespeichert hat.</translation>
    </message>
    <message>
        <source>次の成績は %1 に保存できていないかもしれません。</source>
        <extracomment>%1 is the results file; the rows of the won games follow on their own lines.</extracomment>
        <translation>Die folgenden Ergebnisse wurden möglicherweise nicht in %1 gespeichert.</translation>
    </message>
    <message>
        <source>成績のクリアが %1 に保存できていないかもしれません。</source>
        <extracomment>%1 is the results file.</extracomment>
        <translation>Das Löschen der Ergebnisse wurde möglicherweise nicht in %1 gespeichert.</translation>
    </message>
    <message>
        <source>フィールドの大きさとパターンの設定が保存できていないかもしれません。</source>
        <translation>Die Einstellungen für Feldgröße und Muster wurden möglicherweise nicht gespeichert.</translation>
    </message>
    <message>
        <source>成績ファイルが大きすぎるため、読み込みませんでした。ファイルはそのままにしてあります。<byte value="xd"/>
%1</source>
        <extracomment>At start-up; %1 is the results file, far larger than any real history.</extracomment>
        <translation>Die Ergebnisdatei ist zu groß und wurde deshalb nicht gelesen. Die Datei bleibt, wie sie ist.<byte value="xd"/>
%1</translation>
    </message>
</context>
</TS>
