<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>%1 (%2, %3 行)</source>
        <translation>%1 (%2, línea %3)</translation>
    </message>
    <message>
        <source>アサート失敗</source>
        <translation>Fallo de aserción</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>Acerca de Lumo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>アイコン</source>
        <translation>Icono</translation>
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
        <translation>Uso: %1 [opciones]
Un rompecabezas de lámparas: pulsa lámparas hasta que todas estén encendidas o todas apagadas.

Opciones:
  -h, --help         Muestra esta ayuda y termina.
  -v, --version      Muestra la versión y termina.
  --lang &lt;code&gt;      Juega en este idioma (%2).
                     La variable de entorno LUMO_LANG hace lo mismo.
</translation>
    </message>
    <message>
        <source>%1: 知らないオプションです: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: opción desconocida: %2</translation>
    </message>
    <message>
        <source>%1: オプション %2 には値が要ります</source>
        <translation>%1: la opción %2 necesita un valor</translation>
    </message>
    <message>
        <source>%1: 余分な引数です: %2</source>
        <translation>%1: argumento inesperado: %2</translation>
    </message>
</context>
<context>
    <name>FieldSizeDialog</name>
    <message>
        <source>フィールドの設定</source>
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <source>サイズ(&amp;S)</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>よこ幅 (3 ~ 20)</source>
        <translation>Ancho (3–20)</translation>
    </message>
    <message>
        <source>たて幅 (3 ~ 20)</source>
        <translation>Alto (3–20)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>よこ幅 (%1 ～ %2)</source>
        <extracomment>%1 and %2 are the smallest and largest number of lamps across.</extracomment>
        <translation>Ancho (%1–%2)</translation>
    </message>
    <message>
        <source>たて幅 (%1 ～ %2)</source>
        <extracomment>%1 and %2 are the smallest and largest number of lamps down.</extracomment>
        <translation>Alto (%1–%2)</translation>
    </message>
    <message>
        <source>よこ幅</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>たて幅</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>よこ幅の増減</source>
        <translation>Cambiar el ancho</translation>
    </message>
    <message>
        <source>よこ幅を増やす</source>
        <translation>Más ancho</translation>
    </message>
    <message>
        <source>よこ幅を減らす</source>
        <translation>Más estrecho</translation>
    </message>
    <message>
        <source>たて幅の増減</source>
        <translation>Cambiar el alto</translation>
    </message>
    <message>
        <source>たて幅を増やす</source>
        <translation>Más alto</translation>
    </message>
    <message>
        <source>たて幅を減らす</source>
        <translation>Más bajo</translation>
    </message>
    <message>
        <source>「%1」は入力できません。%2 から %3 までの数を数字で入力してください。</source>
        <extracomment>Said and shown when a character other than a digit is typed into an entry; %1 is that character, %2 and %3 the limits.</extracomment>
        <translation>«%1» no se puede escribir aquí. Escribe con cifras un número del %2 al %3.</translation>
    </message>
    <message>
        <source>たて幅、%1 から %2 までの数</source>
        <extracomment>A screen reader&apos;s description of the height entry; %1 and %2 are the limits.</extracomment>
        <translation>Alto: un número del %1 al %2</translation>
    </message>
    <message>
        <source>よこ幅、%1 から %2 までの数</source>
        <extracomment>A screen reader&apos;s description of the width entry; %1 and %2 are the limits.</extracomment>
        <translation>Ancho: un número del %1 al %2</translation>
    </message>
    <message>
        <source>%1 が最大です</source>
        <extracomment>Said when a number is brought down to, or stays at, the largest side; %1 is it.</extracomment>
        <translation>%1 es el máximo</translation>
    </message>
    <message>
        <source>%1 が最小です</source>
        <extracomment>Said when a number is brought up to, or stays at, the smallest side; %1 is it.</extracomment>
        <translation>%1 es el mínimo</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>ファイル「%1」: %2（%3）</source>
        <extracomment>%1 a file&apos;s path, %2 why it failed, %3 the system&apos;s own words</extracomment>
        <translation>Archivo «%1»: %2 (%3)</translation>
    </message>
    <message>
        <source>ファイル「%1」: %2</source>
        <extracomment>%1 a file&apos;s path, %2 why it failed</extracomment>
        <translation>Archivo «%1»: %2</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーが見つかりません</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>読み取り専用のファイルです</source>
        <translation>El archivo es de solo lectura</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>El sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>No hay espacio suficiente en el disco</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>ほかのユーザーが作ったシンボリックリンクなので使えません</source>
        <translation>Es un enlace simbólico creado por otro usuario, así que no se usa</translation>
    </message>
    <message>
        <source>ゲームの実行ファイルそのものです</source>
        <translation>Es el propio ejecutable del juego</translation>
    </message>
    <message>
        <source>ほかのプログラムが使用中です</source>
        <translation>Otro programa lo está usando</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>No hay memoria suficiente</translation>
    </message>
    <message>
        <source>フォルダーではなくファイルです</source>
        <translation>Es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>フォルダーに新しいファイルを作れず、その場で書き換えると途中で止まったときに成績が失われるおそれがあります</source>
        <translation>No se puede crear un archivo nuevo en la carpeta, y reescribir el archivo en su sitio podría perder resultados si se interrumpiera a medias</translation>
    </message>
    <message>
        <source>空いているファイル名がありません</source>
        <translation>No queda ningún nombre de archivo libre</translation>
    </message>
    <message>
        <source>ファイルを読み書きできません</source>
        <translation>El archivo no se puede leer ni escribir</translation>
    </message>
    <message>
        <source>ほかのユーザーのフォルダーなので使えません</source>
        <translation>Es la carpeta de otro usuario, así que no se usa</translation>
    </message>
    <message>
        <source>ファイルが大きすぎて成績の記録とは考えられないため、手を付けずに残しました</source>
        <translation>El archivo es demasiado grande para ser un historial de resultados, así que se ha dejado intacto</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>次の成績は、一覧に表示していたものと同じだと確かめられなかったため、成績ファイル %1 に残してあります。次に起動したとき、一覧にまた表示されます。</source>
        <extracomment>After clearing the results list: the game could not make sure that these lines of the file (%1) are the games the list showed (another program changed the file), so it left them there.</extracomment>
        <translation>No se ha podido confirmar que los siguientes resultados sean los que mostraba la lista, así que siguen en el archivo de resultados %1. Volverán a aparecer en la lista la próxima vez que inicies el juego.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>目的</source>
        <translation>El objetivo</translation>
    </message>
    <message>
        <source>ランプの並んだ盤面を、すべて点いた状態か、すべて消えた状態にそろえれば勝ちです。ランプをクリックすると、そのランプのまわりのいくつかが点いたり消えたりします。どのランプが変わるかは、選んでいるパターンで決まります。</source>
        <translation>Deja todas las lámparas del tablero en el mismo estado: todas encendidas o todas apagadas. Al hacer clic en una lámpara se encienden o apagan algunas lámparas a su alrededor; cuáles, depende del patrón elegido.</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Patrones</translation>
    </message>
    <message>
        <source>パターンは、ゲームをしていない間に「ゲーム」→「パターン」で選べます。図の真ん中が押したランプで、点いているランプが、一押しで切り替わるランプです。盤面の端では、はみ出した分は何も起こりません。</source>
        <translation>Elige un patrón en Juego → Patrón mientras no haya ninguna partida en curso. En cada dibujo, la lámpara resaltada del centro es la que pulsas, y las lámparas encendidas son las que cambia una sola pulsación. En el borde del tablero, lo que quedaría fuera simplemente no cuenta.</translation>
    </message>
    <message>
        <source>十字: 押したランプと、その上下左右のランプ。</source>
        <translation>Cruz: la lámpara pulsada y las lámparas de arriba, abajo, izquierda y derecha.</translation>
    </message>
    <message>
        <source>×字: 押したランプと、その斜めの四つのランプ。</source>
        <translation>Cruz diagonal: la lámpara pulsada y sus cuatro vecinas en diagonal.</translation>
    </message>
    <message>
        <source>□字: 押したランプと、それを囲む八つのランプ。</source>
        <translation>Cuadrado: la lámpara pulsada y las ocho lámparas que la rodean.</translation>
    </message>
    <message>
        <source>十字中抜き: 上下左右の四つのランプ。押したランプ自体は変わりません。</source>
        <translation>Cruz hueca: las cuatro lámparas de arriba, abajo, izquierda y derecha. La lámpara pulsada no cambia.</translation>
    </message>
    <message>
        <source>×字中抜き: 斜めの四つのランプ。押したランプ自体は変わりません。</source>
        <translation>Cruz diagonal hueca: las cuatro vecinas en diagonal. La lámpara pulsada no cambia.</translation>
    </message>
    <message>
        <source>□字中抜き: まわりの八つのランプ。押したランプ自体は変わりません。</source>
        <translation>Cuadrado hueco: las ocho lámparas que la rodean. La lámpara pulsada no cambia.</translation>
    </message>
    <message>
        <source>時間、クリック数、成績</source>
        <translation>Reloj, clics y resultados</translation>
    </message>
    <message>
        <source>「ゲーム」→「スタート」(F2) で盤面がばらばらになり、時計が動き出します。ステータスバーの右には、かかった時間と押した回数が 00:01:15#12 のように出ます。ステータスバーにマウスを置くと、いまのパターンと盤面の大きさが出ます。</source>
        <translation>Juego → Empezar (F2) desordena el tablero y pone en marcha el reloj. A la derecha de la barra de estado se ven el tiempo transcurrido y el número de clics, por ejemplo 00:01:15#12. Deja el ratón sobre la barra de estado para ver el patrón y el tamaño del tablero actuales.</translation>
    </message>
    <message>
        <source>そろえると、時間、クリック数、パターン、盤面の大きさ、日付が「これまでの成績」に加わります。パターンと大きさごとに一番速い時間は太字です。見出しをクリックするとその列で並べ替わり、「成績のクリア」ですべて消せます。</source>
        <translation>Cuando resuelves el tablero, el tiempo, los clics, el patrón, el tamaño del tablero y la fecha se añaden a Juego → Resultados. El mejor tiempo de cada patrón y tamaño aparece en negrita. Haz clic en el encabezado de una columna para ordenar por ella; Borrar resultados los elimina todos.</translation>
    </message>
    <message>
        <source>休憩とギブアップ</source>
        <translation>Pausa y abandono</translation>
    </message>
    <message>
        <source>「休憩」(P) で時計が止まり、その間はランプを押せません。同じ項目の「再開」で続けます。</source>
        <translation>Pausa (P) detiene el reloj, y no se pueden pulsar lámparas hasta que elijas Reanudar, el mismo elemento del menú.</translation>
    </message>
    <message>
        <source>「ギブアップ」でゲームをやめます。そのあと答えを見ることにすると、押すべきランプを一つずつ点滅させてから押し、盤面がそろうまで見せます。Esc キーで途中でやめられます。成績には残りません。</source>
        <translation>Abandonar termina la partida. Si después eliges ver la solución, el juego hace parpadear cada lámpara que aún hay que pulsar, la pulsa y sigue hasta resolver el tablero. Pulsa Esc para detenerlo antes. Una partida abandonada no se añade a los resultados.</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Teclas de flecha</translation>
    </message>
    <message>
        <source>最初の一押しでカーソル (白黒の枠) を出し、次から動かします。端で止まります。</source>
        <translation>La primera pulsación muestra el cursor (un marco blanco y negro); después lo mueven. Se detiene en los bordes.</translation>
    </message>
    <message>
        <source>Home、End</source>
        <translation>Inicio, Fin</translation>
    </message>
    <message>
        <source>行の最初か最後のランプへ移ります。</source>
        <translation>Ir a la primera o la última lámpara de la fila.</translation>
    </message>
    <message>
        <source>Space、Enter</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>カーソルの下のランプを押します。クリックと同じです。</source>
        <translation>Pulsar la lámpara que está bajo el cursor, igual que un clic.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Empezar una partida</translation>
    </message>
    <message>
        <source>P、Pause</source>
        <translation>P, Pausa</translation>
    </message>
    <message>
        <source>休憩と再開</source>
        <translation>Pausar y reanudar</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>答えの再生をすぐにやめます。盤面はそのままです。</source>
        <translation>Detener al instante la reproducción de la solución; el tablero se queda como está.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>この説明</source>
        <translation>Esta ayuda</translation>
    </message>
    <message>
        <source>ファイルの場所</source>
        <translation>Dónde se guardan tus archivos</translation>
    </message>
    <message>
        <source>設定 (盤面の大きさとパターン) は %1 に、ゲームを閉じるときに保存されます。成績は %2 に、勝ったその場で書き足されます。</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the results file&apos;s.</extracomment>
        <translation>Tus ajustes (tamaño del tablero y patrón) se guardan en %1 al cerrar el juego. Cada partida que ganas se añade a tus resultados en %2 en el momento en que la ganas.</translation>
    </message>
    <message>
        <source>自分で書き込めるフォルダーから動かしたゲームは、実行ファイルの横にこの二つを置きます。インストールしたゲームは、設定を ~/.config/lumo に、成績を ~/.local/share/lumo に置きます。</source>
        <translation>Una copia del juego ejecutada desde una carpeta en la que puedes escribir guarda estos dos archivos junto a su ejecutable. Un juego instalado guarda sus ajustes en ~/.config/lumo y sus resultados en ~/.local/share/lumo.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>キーボードでは、Ctrl+1 から Ctrl+6 で左から数えてその番目の列で並べ替わり、同じキーをもう一度押すと逆の順になります。Esc キーで閉じます。</source>
        <translation>Con el teclado, Ctrl+1 a Ctrl+6 ordenan por la primera a la sexta columna contando desde la izquierda, y pulsar otra vez la misma tecla invierte el orden. Esc cierra la lista.</translation>
    </message>
    <message>
        <source>F10、Alt</source>
        <translation>F10, Alt</translation>
    </message>
    <message>
        <source>メニューバーへ移ります。</source>
        <translation>Ir a la barra de menús.</translation>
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
        <translation>Listo</translation>
    </message>
    <message>
        <source>遊戯中</source>
        <translation>Jugando</translation>
    </message>
    <message>
        <source>休憩中</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>設定中</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>解答中</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>スタート(&amp;S)</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>休憩(&amp;P)</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>ギブアップ(&amp;G)</source>
        <translation>&amp;Abandonar</translation>
    </message>
    <message>
        <source>フィールド(&amp;F)...</source>
        <translation>&amp;Tamaño del tablero…</translation>
    </message>
    <message>
        <source>パターン(&amp;P)</source>
        <translation>&amp;Patrón</translation>
    </message>
    <message>
        <source>十字(&amp;1)</source>
        <translation>&amp;1 Cruz</translation>
    </message>
    <message>
        <source>×字(&amp;2)</source>
        <translation>&amp;2 Cruz diagonal</translation>
    </message>
    <message>
        <source>□字(&amp;3)</source>
        <translation>&amp;3 Cuadrado</translation>
    </message>
    <message>
        <source>十字中抜き(&amp;4)</source>
        <translation>&amp;4 Cruz hueca</translation>
    </message>
    <message>
        <source>×字中抜き(&amp;5)</source>
        <translation>&amp;5 Cruz diagonal hueca</translation>
    </message>
    <message>
        <source>□字中抜き(&amp;6)</source>
        <translation>&amp;6 Cuadrado hueco</translation>
    </message>
    <message>
        <source>これまでの成績(&amp;S)...</source>
        <translation>Re&amp;sultados…</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>その他(&amp;O)</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>遊び方(&amp;H)…</source>
        <translation>&amp;Cómo jugar…</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>Acerca &amp;de Lumo…</translation>
    </message>
    <message>
        <source>Now Status<byte value="xd"/>
Pattern : %1, Field : %2</source>
        <extracomment>Tooltip of the status bar. %1 is the pattern&apos;s short name, %2 the field size (&quot;5 × 5&quot;).</extracomment>
        <translation>Estado<byte value="xd"/>
Patrón: %1, tablero: %2</translation>
    </message>
    <message>
        <source>再開(&amp;P)</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message numerus="yes">
        <source>くりあ<byte value="xd"/>
<byte value="xd"/>
クリック : %n 回</source>
        <extracomment>The win message; %n is the number of clicks.</extracomment>
        <translation>
            <numerusform>¡Resuelto!<byte value="xd"/>
<byte value="xd"/>
Lo has resuelto con %n clic.</numerusform>
            <numerusform>¡Resuelto!<byte value="xd"/>
<byte value="xd"/>
Lo has resuelto con %n clics.</numerusform>
        </translation>
    </message>
    <message>
        <source>ギブアップ？</source>
        <translation>¿Abandonar esta partida?</translation>
    </message>
    <message numerus="yes">
        <source>ギブアップ<byte value="xd"/>
<byte value="xd"/>
クリック : %n 回</source>
        <extracomment>After giving up; %n is the number of clicks made.</extracomment>
        <translation>
            <numerusform>Has abandonado.<byte value="xd"/>
<byte value="xd"/>
Habías hecho %n clic.</numerusform>
            <numerusform>Has abandonado.<byte value="xd"/>
<byte value="xd"/>
Habías hecho %n clics.</numerusform>
        </translation>
    </message>
    <message>
        <source>この先の答えをご覧になりますか？</source>
        <translation>¿Quieres ver el resto de la solución?</translation>
    </message>
    <message>
        <source>以上です。<byte value="xd"/>
次回も頑張ってください。</source>
        <translation>Esta es toda la solución.<byte value="xd"/>
¡Más suerte la próxima vez!</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>The field size in the status bar&apos;s tooltip: %1 lamps across, %2 down.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>読込中…</source>
        <extracomment>In the status bar while the results history is read at start-up.</extracomment>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>保存中…</source>
        <extracomment>In the status bar while a save waits for the disk or for another copy&apos;s lock.</extracomment>
        <translation>Guardando…</translation>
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
        <translation>+ hueco</translation>
    </message>
    <message>
        <source>×抜</source>
        <extracomment>Short name of the diagonal cross without the pressed lamp.</extracomment>
        <translation>× hueco</translation>
    </message>
    <message>
        <source>□抜</source>
        <extracomment>Short name of the square without the pressed lamp.</extracomment>
        <translation>□ hueco</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>これまでの成績</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>成績のクリア</source>
        <translation>Borrar resultados</translation>
    </message>
    <message>
        <source>これまでの成績データを全て削除しますか？</source>
        <translation>¿Borrar todos tus resultados?</translation>
    </message>
    <message>
        <source>成績の一覧</source>
        <translation>Lista de resultados</translation>
    </message>
    <message>
        <source>番号順 (記録した順) に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by its number column.</extracomment>
        <translation>Ordenado por número, en el orden de registro</translation>
    </message>
    <message>
        <source>番号の大きい順 (新しい記録から) に並べ替えました</source>
        <translation>Ordenado por número, los más recientes primero</translation>
    </message>
    <message>
        <source>時間の短い順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by time.</extracomment>
        <translation>Ordenado por tiempo, los más rápidos primero</translation>
    </message>
    <message>
        <source>時間の長い順に並べ替えました</source>
        <translation>Ordenado por tiempo, los más lentos primero</translation>
    </message>
    <message>
        <source>クリックの少ない順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by clicks.</extracomment>
        <translation>Ordenado por clics, de menos a más</translation>
    </message>
    <message>
        <source>クリックの多い順に並べ替えました</source>
        <translation>Ordenado por clics, de más a menos</translation>
    </message>
    <message>
        <source>パターンのメニュー順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by pattern (the order of the Pattern menu).</extracomment>
        <translation>Ordenado por patrón, en el orden del menú</translation>
    </message>
    <message>
        <source>パターンのメニューの逆順に並べ替えました</source>
        <translation>Ordenado por patrón, en el orden inverso del menú</translation>
    </message>
    <message>
        <source>フィールドの小さい順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by field size (width first, then height).</extracomment>
        <translation>Ordenado por tamaño del tablero, de menor a mayor</translation>
    </message>
    <message>
        <source>フィールドの大きい順に並べ替えました</source>
        <translation>Ordenado por tamaño del tablero, de mayor a menor</translation>
    </message>
    <message>
        <source>日付の古い順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by date.</extracomment>
        <translation>Ordenado por fecha, las más antiguas primero</translation>
    </message>
    <message>
        <source>日付の新しい順に並べ替えました</source>
        <translation>Ordenado por fecha, las más recientes primero</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>番号</source>
        <extracomment>Column of the results list: the row&apos;s place in the history.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>フィールド</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>設定と成績を保存できませんでした。</source>
        <translation>No se han podido guardar tus ajustes ni tus resultados.</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>No se han podido guardar tus ajustes.</translation>
    </message>
    <message>
        <source>成績を保存できませんでした。</source>
        <translation>No se han podido guardar tus resultados.</translation>
    </message>
    <message>
        <source>最後まで読み込めなかったため、書き換えずに残しました（%1）。</source>
        <extracomment>%1 why the file could not be read</extracomment>
        <translation>No se ha podido leer hasta el final, así que se ha dejado como estaba (%1).</translation>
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
        <translation>Los resultados de esta sesión tampoco se han podido guardar en este archivo y se han perdido:<byte value="xd"/>
%1<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>次の行を成績ファイルの最後に書き足せば、成績を取り戻せます。<byte value="xd"/>
%1</source>
        <extracomment>%1 the lost results, one line each, as the results file holds them</extracomment>
        <translation>Para recuperarlos, añade estas líneas al final del archivo de resultados:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>保存のためのロックを取得できません（%1）</source>
        <extracomment>%1 why the lock could not be had</extracomment>
        <translation>No se ha podido obtener el bloqueo para guardar (%1)</translation>
    </message>
    <message>
        <source>メモリが足りないため、成績と設定を保存できなかったおそれがあります。</source>
        <translation>Se ha agotado la memoria, así que puede que tus resultados y ajustes no se hayan guardado.</translation>
    </message>
    <message>
        <source>次の成績は次のファイルに保存しました。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 the recovery file&apos;s path, %2 the results just put there, one line each, as the results file holds them</extracomment>
        <translation>Estos resultados se han guardado en este archivo en su lugar. Cuando se pueda volver a escribir en el archivo de resultados, el juego los devolverá allí por sí solo.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>次のファイルに保存していた成績を成績ファイルに戻しました。<byte value="xd"/>
%1</source>
        <extracomment>%1 the recovery file the result was kept in</extracomment>
        <translation>El resultado guardado en este archivo se ha devuelto al archivo de resultados:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルに保存していた成績 %2 件を成績ファイルに戻しました。<byte value="xd"/>
%1</source>
        <extracomment>%1 the recovery file the results were kept in, %2 how many results (2 or more)</extracomment>
        <translation>Los %2 resultados guardados en este archivo se han devuelto al archivo de resultados:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>成績は成績ファイルに書き込みましたが、ディスクに確実に記録されたかどうかを確かめられませんでした（%2）。書き足し直す必要はありません。<byte value="xd"/>
%1</source>
        <extracomment>%1 the results file, %2 why the flush to the disk failed</extracomment>
        <translation>El resultado se ha escrito en el archivo de resultados, pero no se ha podido confirmar que haya llegado al disco de forma segura (%2). No hace falta volver a añadirlo.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルには成績が保存されていますが、ゲームが書いたときのままではないため、ゲームは成績ファイルに戻さず、消さずに残しています。中の成績を戻すには、その行を成績ファイルの最後に書き足してください。<byte value="xd"/>
%1</source>
        <extracomment>%1 a recovery file that no longer holds just what the game wrote (the player changed it)</extracomment>
        <translation>Este archivo contiene resultados, pero ya no está como lo escribió el juego, así que el juego ni los devuelve al archivo de resultados ni borra el archivo. Para recuperarlos, añade tú mismo sus líneas al final del archivo de resultados.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次の成績はまだ成績ファイルに戻せず、次のファイルに残っています。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 a recovery file, %2 the results it holds, one line each, as the results file holds them</extracomment>
        <translation>Estos resultados aún no se han podido devolver al archivo de resultados y siguen en este archivo. Cuando se pueda volver a escribir en el archivo de resultados, el juego los devolverá allí por sí solo.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>確認</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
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
        <translation>%1 pulsada, sigue %2</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins the lamps of a press summary&apos;s list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>ほかに変わったランプ: %1</source>
        <extracomment>After the pressed lamp: the other lamps the press changed; %1 lists them with their states.</extracomment>
        <translation>también han cambiado: %1</translation>
    </message>
    <message numerus="yes">
        <source>ほかに %n 個が変わり、うち %1 個が点灯</source>
        <extracomment>After the pressed lamp, when many others changed: %n how many, %1 how many of them are lit now.</extracomment>
        <translation>
            <numerusform>también ha cambiado: %n lámpara, %1 ahora encendida</numerusform>
            <numerusform>también han cambiado: %n lámparas, %1 ahora encendidas</numerusform>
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
        <translation>No hay ninguna partida en curso. Pulsa F2 para empezar una.</translation>
    </message>
    <message>
        <source>休憩中はランプを押せません。P キーで再開します。</source>
        <extracomment>A lamp was pressed during a pause.</extracomment>
        <translation>La partida está en pausa: no se pueden pulsar lámparas. Pulsa P para reanudar.</translation>
    </message>
    <message>
        <source>答えの再生中はランプを押せません。</source>
        <extracomment>A lamp was pressed while the answer is replayed.</extracomment>
        <translation>Se está reproduciendo la solución: no se pueden pulsar lámparas.</translation>
    </message>
    <message>
        <source>ゲーム開始。%2 個のうち %1 個が点灯しています。</source>
        <extracomment>A game has started; %1 lamps of %2 are lit.</extracomment>
        <translation>Partida empezada: %1 de %2 lámparas encendidas.</translation>
    </message>
    <message>
        <source>休憩中。P キーで再開します。</source>
        <extracomment>The game was paused.</extracomment>
        <translation>En pausa. Pulsa P para reanudar.</translation>
    </message>
    <message>
        <source>再開しました。</source>
        <extracomment>The game goes on after a pause.</extracomment>
        <translation>Reanudada.</translation>
    </message>
    <message>
        <source>答え: %1 を押します</source>
        <extracomment>The answer replay is about to press this lamp; %1 the lamp.</extracomment>
        <translation>Solución: se pulsa %1</translation>
    </message>
    <message numerus="yes">
        <source>全部そろいました。時間 %1、クリック %n 回。</source>
        <extracomment>Every lamp is alike: the game is won in the time %1 (in words) with %n clicks.</extracomment>
        <translation>
            <numerusform>Resuelto con %n clic en %1.</numerusform>
            <numerusform>Resuelto con %n clics en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1時間%2分%3秒</source>
        <extracomment>A time in words for a screen reader: %1 hours, %2 minutes, %3 seconds.</extracomment>
        <translation>%1 horas %2 minutos %3 segundos</translation>
    </message>
    <message>
        <source>フィールドを よこ %1、たて %2 にしました。ランプはすべて消灯しています。</source>
        <extracomment>The field got a new size from the field size dialog: %1 lamps across, %2 down, all dark.</extracomment>
        <translation>El tablero tiene ahora %1 lámparas de ancho y %2 de alto; todas las lámparas están apagadas.</translation>
    </message>
</context>
<context>
    <name>TFieldAccess</name>
    <message>
        <source>%1行目 %2列目</source>
        <extracomment>A lamp of the field as a screen reader names it; %1 is its row, %2 its column, both counted from 1.</extracomment>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>点灯</source>
        <extracomment>Said by a screen reader after a lamp&apos;s name.</extracomment>
        <translation>encendida</translation>
    </message>
    <message>
        <source>消灯</source>
        <translation>apagada</translation>
    </message>
</context>
<context>
    <name>TFieldImage</name>
    <message>
        <source>フィールド</source>
        <translation>Lámparas</translation>
    </message>
    <message>
        <source>ランプの並ぶ盤面です。矢印キーでカーソルを動かし、スペースキーかEnterキーでランプを押します。</source>
        <translation>El tablero de lámparas. Mueve el cursor con las teclas de flecha; pulsa una lámpara con Espacio o Intro.</translation>
    </message>
</context>
<context>
    <name>TStatusPanels</name>
    <message>
        <source>ゲームの状態</source>
        <translation>Estado del juego</translation>
    </message>
    <message>
        <source>経過時間とクリック数</source>
        <translation>Tiempo de juego y clics</translation>
    </message>
    <message>
        <source>状態: %1</source>
        <extracomment>A screen reader&apos;s words for the status bar&apos;s state panel; %1 is the state shown.</extracomment>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>経過時間 %1時間%2分%3秒、クリック %4回</source>
        <extracomment>A screen reader&apos;s words for the clock panel &quot;01:02:03#45&quot;: hours, minutes, seconds, clicks.</extracomment>
        <translation>Tiempo %1 h %2 min %3 s, clics: %4</translation>
    </message>
</context>
<context>
    <name>WindowFiles</name>
    <message>
        <source>保存に時間がかかっているため、保存が終わる前にゲームを終了します。</source>
        <extracomment>The close waited for the saves as long as it could; what follows was not saved yet.</extracomment>
        <translation>El guardado está tardando demasiado, así que el juego termina antes de acabar de guardar.</translation>
    </message>
    <message>
        <source>次の成績は %1 に保存できていないかもしれません。</source>
        <extracomment>%1 is the results file; the rows of the won games follow on their own lines.</extracomment>
        <translation>Es posible que los siguientes resultados no se hayan guardado en %1.</translation>
    </message>
    <message>
        <source>成績のクリアが %1 に保存できていないかもしれません。</source>
        <extracomment>%1 is the results file.</extracomment>
        <translation>Es posible que el borrado de los resultados no se haya guardado en %1.</translation>
    </message>
    <message>
        <source>フィールドの大きさとパターンの設定が保存できていないかもしれません。</source>
        <translation>Es posible que no se hayan guardado los ajustes del tamaño del tablero y del patrón.</translation>
    </message>
    <message>
        <source>成績ファイルが大きすぎるため、読み込みませんでした。ファイルはそのままにしてあります。<byte value="xd"/>
%1</source>
        <extracomment>At start-up; %1 is the results file, far larger than any real history.</extracomment>
        <translation>El archivo de resultados es demasiado grande, así que no se ha leído. El archivo se ha dejado tal como está.<byte value="xd"/>
%1</translation>
    </message>
</context>
</TS>
