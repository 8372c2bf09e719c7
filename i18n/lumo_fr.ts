<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>%1 (%2, %3 行)</source>
        <translation>%1 (%2, ligne %3)</translation>
    </message>
    <message>
        <source>アサート失敗</source>
        <translation>Échec d’assertion</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>À propos de Lumo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>アイコン</source>
        <translation>Icône</translation>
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
        <translation>Usage&#xa0;: %1 [options]
Un casse-tête de lampes&#xa0;: appuyez sur des lampes jusqu’à ce que toutes soient allumées, ou toutes éteintes.

Options&#xa0;:
  -h, --help         Afficher cette aide et quitter.
  -v, --version      Afficher la version et quitter.
  --lang &lt;code&gt;      Jouer dans cette langue (%2).
                     La variable d’environnement LUMO_LANG fait de même.
</translation>
    </message>
    <message>
        <source>%1: 知らないオプションです: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1&#xa0;: option inconnue&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: オプション %2 には値が要ります</source>
        <translation>%1&#xa0;: l’option %2 demande une valeur</translation>
    </message>
    <message>
        <source>%1: 余分な引数です: %2</source>
        <translation>%1&#xa0;: argument inattendu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FieldSizeDialog</name>
    <message>
        <source>フィールドの設定</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>サイズ(&amp;S)</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>よこ幅 (3 ~ 20)</source>
        <translation>Largeur (3–20)</translation>
    </message>
    <message>
        <source>たて幅 (3 ~ 20)</source>
        <translation>Hauteur (3–20)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>よこ幅 (%1 ～ %2)</source>
        <extracomment>%1 and %2 are the smallest and largest number of lamps across.</extracomment>
        <translation>Largeur (%1–%2)</translation>
    </message>
    <message>
        <source>たて幅 (%1 ～ %2)</source>
        <extracomment>%1 and %2 are the smallest and largest number of lamps down.</extracomment>
        <translation>Hauteur (%1–%2)</translation>
    </message>
    <message>
        <source>よこ幅</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>たて幅</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>よこ幅の増減</source>
        <translation>Modifier la largeur</translation>
    </message>
    <message>
        <source>よこ幅を増やす</source>
        <translation>Plus large</translation>
    </message>
    <message>
        <source>よこ幅を減らす</source>
        <translation>Plus étroite</translation>
    </message>
    <message>
        <source>たて幅の増減</source>
        <translation>Modifier la hauteur</translation>
    </message>
    <message>
        <source>たて幅を増やす</source>
        <translation>Plus haute</translation>
    </message>
    <message>
        <source>たて幅を減らす</source>
        <translation>Moins haute</translation>
    </message>
    <message>
        <source>「%1」は入力できません。%2 から %3 までの数を数字で入力してください。</source>
        <extracomment>Said and shown when a character other than a digit is typed into an entry; %1 is that character, %2 and %3 the limits.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être saisi ici. Saisissez en chiffres un nombre de %2 à %3.</translation>
    </message>
    <message>
        <source>たて幅、%1 から %2 までの数</source>
        <extracomment>A screen reader&apos;s description of the height entry; %1 and %2 are the limits.</extracomment>
        <translation>Hauteur&#xa0;: un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>よこ幅、%1 から %2 までの数</source>
        <extracomment>A screen reader&apos;s description of the width entry; %1 and %2 are the limits.</extracomment>
        <translation>Largeur&#xa0;: un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>%1 が最大です</source>
        <extracomment>Said when a number is brought down to, or stays at, the largest side; %1 is it.</extracomment>
        <translation>%1 est le maximum</translation>
    </message>
    <message>
        <source>%1 が最小です</source>
        <extracomment>Said when a number is brought up to, or stays at, the smallest side; %1 is it.</extracomment>
        <translation>%1 est le minimum</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>ファイル「%1」: %2（%3）</source>
        <extracomment>%1 a file&apos;s path, %2 why it failed, %3 the system&apos;s own words</extracomment>
        <translation>Fichier «&#xa0;%1&#xa0;»&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>ファイル「%1」: %2</source>
        <extracomment>%1 a file&apos;s path, %2 why it failed</extracomment>
        <translation>Fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーが見つかりません</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>読み取り専用のファイルです</source>
        <translation>Le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>Le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>Espace insuffisant sur le disque</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation>C’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>ほかのユーザーが作ったシンボリックリンクなので使えません</source>
        <translation>C’est un lien symbolique créé par un autre utilisateur&#xa0;; il n’est donc pas utilisé</translation>
    </message>
    <message>
        <source>ゲームの実行ファイルそのものです</source>
        <translation>C’est l’exécutable du jeu lui-même</translation>
    </message>
    <message>
        <source>ほかのプログラムが使用中です</source>
        <translation>Un autre programme l’utilise</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>フォルダーではなくファイルです</source>
        <translation>C’est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>フォルダーに新しいファイルを作れず、その場で書き換えると途中で止まったときに成績が失われるおそれがあります</source>
        <translation>Aucun nouveau fichier ne peut être créé dans le dossier, et réécrire le fichier sur place pourrait faire perdre des résultats en cas d’arrêt en cours de route</translation>
    </message>
    <message>
        <source>空いているファイル名がありません</source>
        <translation>Il ne reste aucun nom de fichier libre</translation>
    </message>
    <message>
        <source>ファイルを読み書きできません</source>
        <translation>Le fichier ne peut être ni lu ni écrit</translation>
    </message>
    <message>
        <source>ほかのユーザーのフォルダーなので使えません</source>
        <translation>C’est le dossier d’un autre utilisateur&#xa0;; il n’est donc pas utilisé</translation>
    </message>
    <message>
        <source>ファイルが大きすぎて成績の記録とは考えられないため、手を付けずに残しました</source>
        <translation>Le fichier est trop volumineux pour être un historique de résultats&#xa0;; il a donc été laissé intact</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>次の成績は、一覧に表示していたものと同じだと確かめられなかったため、成績ファイル %1 に残してあります。次に起動したとき、一覧にまた表示されます。</source>
        <extracomment>After clearing the results list: the game could not make sure that these lines of the file (%1) are the games the list showed (another program changed the file), so it left them there.</extracomment>
        <translation>Les résultats suivants n’ont pas pu être confirmés comme ceux qu’affichait la liste&#xa0;; ils restent donc dans le fichier des résultats %1. Ils réapparaîtront dans la liste au prochain lancement du jeu.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>目的</source>
        <translation>Le but</translation>
    </message>
    <message>
        <source>ランプの並んだ盤面を、すべて点いた状態か、すべて消えた状態にそろえれば勝ちです。ランプをクリックすると、そのランプのまわりのいくつかが点いたり消えたりします。どのランプが変わるかは、選んでいるパターンで決まります。</source>
        <translation>Mettez toutes les lampes de la grille dans le même état&#xa0;: toutes allumées, ou toutes éteintes. Un clic sur une lampe allume ou éteint quelques lampes autour d’elle&#xa0;; lesquelles dépend du motif choisi.</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>パターンは、ゲームをしていない間に「ゲーム」→「パターン」で選べます。図の真ん中が押したランプで、点いているランプが、一押しで切り替わるランプです。盤面の端では、はみ出した分は何も起こりません。</source>
        <translation>Choisissez un motif dans Jeu → Motif quand aucune partie n’est en cours. Sur chaque dessin, la lampe mise en valeur au centre est celle sur laquelle vous appuyez, et les lampes allumées sont celles qu’un seul appui inverse. Au bord de la grille, ce qui tomberait en dehors est tout simplement ignoré.</translation>
    </message>
    <message>
        <source>十字: 押したランプと、その上下左右のランプ。</source>
        <translation>Croix&#xa0;: la lampe appuyée et les lampes au-dessus, au-dessous, à gauche et à droite.</translation>
    </message>
    <message>
        <source>×字: 押したランプと、その斜めの四つのランプ。</source>
        <translation>Croix diagonale&#xa0;: la lampe appuyée et ses quatre voisines en diagonale.</translation>
    </message>
    <message>
        <source>□字: 押したランプと、それを囲む八つのランプ。</source>
        <translation>Carré&#xa0;: la lampe appuyée et les huit lampes qui l’entourent.</translation>
    </message>
    <message>
        <source>十字中抜き: 上下左右の四つのランプ。押したランプ自体は変わりません。</source>
        <translation>Croix creuse&#xa0;: les quatre lampes au-dessus, au-dessous, à gauche et à droite. La lampe appuyée elle-même ne change pas.</translation>
    </message>
    <message>
        <source>×字中抜き: 斜めの四つのランプ。押したランプ自体は変わりません。</source>
        <translation>Croix diagonale creuse&#xa0;: les quatre voisines en diagonale. La lampe appuyée elle-même ne change pas.</translation>
    </message>
    <message>
        <source>□字中抜き: まわりの八つのランプ。押したランプ自体は変わりません。</source>
        <translation>Carré creux&#xa0;: les huit lampes qui l’entourent. La lampe appuyée elle-même ne change pas.</translation>
    </message>
    <message>
        <source>時間、クリック数、成績</source>
        <translation>Chronomètre, clics et résultats</translation>
    </message>
    <message>
        <source>「ゲーム」→「スタート」(F2) で盤面がばらばらになり、時計が動き出します。ステータスバーの右には、かかった時間と押した回数が 00:01:15#12 のように出ます。ステータスバーにマウスを置くと、いまのパターンと盤面の大きさが出ます。</source>
        <translation>Jeu → Commencer (F2) mélange la grille et lance le chronomètre. À droite de la barre d’état s’affichent le temps écoulé et le nombre de clics, par exemple 00:01:15#12. Laissez la souris sur la barre d’état pour voir le motif et la taille de grille actuels.</translation>
    </message>
    <message>
        <source>そろえると、時間、クリック数、パターン、盤面の大きさ、日付が「これまでの成績」に加わります。パターンと大きさごとに一番速い時間は太字です。見出しをクリックするとその列で並べ替わり、「成績のクリア」ですべて消せます。</source>
        <translation>Quand vous résolvez la grille, le temps, les clics, le motif, la taille de la grille et la date s’ajoutent à Jeu → Résultats. Le meilleur temps pour chaque motif et chaque taille est en gras. Cliquez sur un en-tête de colonne pour trier selon celle-ci&#xa0;; Effacer les résultats les supprime tous.</translation>
    </message>
    <message>
        <source>休憩とギブアップ</source>
        <translation>Pause et abandon</translation>
    </message>
    <message>
        <source>「休憩」(P) で時計が止まり、その間はランプを押せません。同じ項目の「再開」で続けます。</source>
        <translation>Pause (P) arrête le chronomètre, et on ne peut plus appuyer sur les lampes avant d’avoir choisi Reprendre, le même élément du menu.</translation>
    </message>
    <message>
        <source>「ギブアップ」でゲームをやめます。そのあと答えを見ることにすると、押すべきランプを一つずつ点滅させてから押し、盤面がそろうまで見せます。Esc キーで途中でやめられます。成績には残りません。</source>
        <translation>Abandonner met fin à la partie. Si vous choisissez ensuite de voir la solution, le jeu fait clignoter chaque lampe sur laquelle il faut encore appuyer, appuie dessus et continue jusqu’à ce que la grille soit résolue. Appuyez sur Échap pour l’arrêter avant la fin. Une partie abandonnée n’est pas ajoutée aux résultats.</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>最初の一押しでカーソル (白黒の枠) を出し、次から動かします。端で止まります。</source>
        <translation>Le premier appui fait apparaître le curseur (un cadre noir et blanc)&#xa0;; ensuite, elles le déplacent. Il s’arrête aux bords.</translation>
    </message>
    <message>
        <source>Home、End</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <source>行の最初か最後のランプへ移ります。</source>
        <translation>Aller à la première ou à la dernière lampe de la ligne.</translation>
    </message>
    <message>
        <source>Space、Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>カーソルの下のランプを押します。クリックと同じです。</source>
        <translation>Appuyer sur la lampe sous le curseur, comme un clic.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Commencer une partie</translation>
    </message>
    <message>
        <source>P、Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>休憩と再開</source>
        <translation>Pause et reprise</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>答えの再生をすぐにやめます。盤面はそのままです。</source>
        <translation>Arrêter tout de suite le déroulé de la solution&#xa0;; la grille reste telle quelle.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>この説明</source>
        <translation>Cette aide</translation>
    </message>
    <message>
        <source>ファイルの場所</source>
        <translation>Où sont vos fichiers</translation>
    </message>
    <message>
        <source>設定 (盤面の大きさとパターン) は %1 に、ゲームを閉じるときに保存されます。成績は %2 に、勝ったその場で書き足されます。</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the results file&apos;s.</extracomment>
        <translation>Vos réglages (taille de la grille et motif) sont enregistrés dans %1 à la fermeture du jeu. Chaque partie gagnée s’ajoute à vos résultats dans %2 au moment même où vous la gagnez.</translation>
    </message>
    <message>
        <source>自分で書き込めるフォルダーから動かしたゲームは、実行ファイルの横にこの二つを置きます。インストールしたゲームは、設定を ~/.config/lumo に、成績を ~/.local/share/lumo に置きます。</source>
        <translation>Une copie du jeu lancée depuis un dossier où vous pouvez écrire garde ces deux fichiers à côté de son exécutable. Un jeu installé garde ses réglages dans ~/.config/lumo et ses résultats dans ~/.local/share/lumo.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>キーボードでは、Ctrl+1 から Ctrl+6 で左から数えてその番目の列で並べ替わり、同じキーをもう一度押すと逆の順になります。Esc キーで閉じます。</source>
        <translation>Au clavier, Ctrl+1 à Ctrl+6 trient selon la première à la sixième colonne en partant de la gauche, et la même touche une seconde fois inverse l’ordre. Échap ferme la liste.</translation>
    </message>
    <message>
        <source>F10、Alt</source>
        <translation>F10, Alt</translation>
    </message>
    <message>
        <source>メニューバーへ移ります。</source>
        <translation>Aller à la barre de menus.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A line of the keys in How to Play: %1 the key (in bold), %2 what it does.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>待機中</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>遊戯中</source>
        <translation>En jeu</translation>
    </message>
    <message>
        <source>休憩中</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>設定中</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>解答中</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>スタート(&amp;S)</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>休憩(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>ギブアップ(&amp;G)</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>フィールド(&amp;F)...</source>
        <translation>&amp;Taille de la grille…</translation>
    </message>
    <message>
        <source>パターン(&amp;P)</source>
        <translation>&amp;Motif</translation>
    </message>
    <message>
        <source>十字(&amp;1)</source>
        <translation>&amp;1 Croix</translation>
    </message>
    <message>
        <source>×字(&amp;2)</source>
        <translation>&amp;2 Croix diagonale</translation>
    </message>
    <message>
        <source>□字(&amp;3)</source>
        <translation>&amp;3 Carré</translation>
    </message>
    <message>
        <source>十字中抜き(&amp;4)</source>
        <translation>&amp;4 Croix creuse</translation>
    </message>
    <message>
        <source>×字中抜き(&amp;5)</source>
        <translation>&amp;5 Croix diagonale creuse</translation>
    </message>
    <message>
        <source>□字中抜き(&amp;6)</source>
        <translation>&amp;6 Carré creux</translation>
    </message>
    <message>
        <source>これまでの成績(&amp;S)...</source>
        <translation>Rés&amp;ultats…</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>その他(&amp;O)</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>遊び方(&amp;H)…</source>
        <translation>&amp;Règles du jeu…</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>À &amp;propos de Lumo…</translation>
    </message>
    <message>
        <source>Now Status<byte value="xd"/>
Pattern : %1, Field : %2</source>
        <extracomment>Tooltip of the status bar. %1 is the pattern&apos;s short name, %2 the field size (&quot;5 × 5&quot;).</extracomment>
        <translation>État<byte value="xd"/>
Motif&#xa0;: %1, grille&#xa0;: %2</translation>
    </message>
    <message>
        <source>再開(&amp;P)</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message numerus="yes">
        <source>くりあ<byte value="xd"/>
<byte value="xd"/>
クリック : %n 回</source>
        <extracomment>The win message; %n is the number of clicks.</extracomment>
        <translation>
            <numerusform>Bravo&#xa0;!<byte value="xd"/>
<byte value="xd"/>
Résolu en %n clic.</numerusform>
            <numerusform>Bravo&#xa0;!<byte value="xd"/>
<byte value="xd"/>
Résolu en %n clics.</numerusform>
        </translation>
    </message>
    <message>
        <source>ギブアップ？</source>
        <translation>Abandonner cette partie&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>ギブアップ<byte value="xd"/>
<byte value="xd"/>
クリック : %n 回</source>
        <extracomment>After giving up; %n is the number of clicks made.</extracomment>
        <translation>
            <numerusform>Vous avez abandonné.<byte value="xd"/>
<byte value="xd"/>
Vous aviez fait %n clic.</numerusform>
            <numerusform>Vous avez abandonné.<byte value="xd"/>
<byte value="xd"/>
Vous aviez fait %n clics.</numerusform>
        </translation>
    </message>
    <message>
        <source>この先の答えをご覧になりますか？</source>
        <translation>Voulez-vous voir la suite de la solution&#xa0;?</translation>
    </message>
    <message>
        <source>以上です。<byte value="xd"/>
次回も頑張ってください。</source>
        <translation>C’est toute la solution.<byte value="xd"/>
Bonne chance pour la prochaine fois&#xa0;!</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>The field size in the status bar&apos;s tooltip: %1 lamps across, %2 down.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>読込中…</source>
        <extracomment>In the status bar while the results history is read at start-up.</extracomment>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>保存中…</source>
        <extracomment>In the status bar while a save waits for the disk or for another copy&apos;s lock.</extracomment>
        <translation>Enregistrement…</translation>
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
        <translation>+ creux</translation>
    </message>
    <message>
        <source>×抜</source>
        <extracomment>Short name of the diagonal cross without the pressed lamp.</extracomment>
        <translation>× creux</translation>
    </message>
    <message>
        <source>□抜</source>
        <extracomment>Short name of the square without the pressed lamp.</extracomment>
        <translation>□ creux</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>これまでの成績</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>成績のクリア</source>
        <translation>Effacer les résultats</translation>
    </message>
    <message>
        <source>これまでの成績データを全て削除しますか？</source>
        <translation>Supprimer tous vos résultats&#xa0;?</translation>
    </message>
    <message>
        <source>成績の一覧</source>
        <translation>Liste des résultats</translation>
    </message>
    <message>
        <source>番号順 (記録した順) に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by its number column.</extracomment>
        <translation>Trié par numéro, dans l’ordre d’enregistrement</translation>
    </message>
    <message>
        <source>番号の大きい順 (新しい記録から) に並べ替えました</source>
        <translation>Trié par numéro, le plus récent d’abord</translation>
    </message>
    <message>
        <source>時間の短い順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by time.</extracomment>
        <translation>Trié par temps, le plus rapide d’abord</translation>
    </message>
    <message>
        <source>時間の長い順に並べ替えました</source>
        <translation>Trié par temps, le plus lent d’abord</translation>
    </message>
    <message>
        <source>クリックの少ない順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by clicks.</extracomment>
        <translation>Trié par clics, le moins de clics d’abord</translation>
    </message>
    <message>
        <source>クリックの多い順に並べ替えました</source>
        <translation>Trié par clics, le plus de clics d’abord</translation>
    </message>
    <message>
        <source>パターンのメニュー順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by pattern (the order of the Pattern menu).</extracomment>
        <translation>Trié par motif, dans l’ordre du menu</translation>
    </message>
    <message>
        <source>パターンのメニューの逆順に並べ替えました</source>
        <translation>Trié par motif, dans l’ordre inverse du menu</translation>
    </message>
    <message>
        <source>フィールドの小さい順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by field size (width first, then height).</extracomment>
        <translation>Trié par taille de grille, la plus petite d’abord</translation>
    </message>
    <message>
        <source>フィールドの大きい順に並べ替えました</source>
        <translation>Trié par taille de grille, la plus grande d’abord</translation>
    </message>
    <message>
        <source>日付の古い順に並べ替えました</source>
        <extracomment>Said by a screen reader after the results list was sorted by date.</extracomment>
        <translation>Trié par date, la plus ancienne d’abord</translation>
    </message>
    <message>
        <source>日付の新しい順に並べ替えました</source>
        <translation>Trié par date, la plus récente d’abord</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>番号</source>
        <extracomment>Column of the results list: the row&apos;s place in the history.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>フィールド</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>設定と成績を保存できませんでした。</source>
        <translation>Vos réglages et vos résultats n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>Vos réglages n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>成績を保存できませんでした。</source>
        <translation>Vos résultats n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>最後まで読み込めなかったため、書き換えずに残しました（%1）。</source>
        <extracomment>%1 why the file could not be read</extracomment>
        <translation>Il n’a pas pu être lu jusqu’au bout&#xa0;; il a donc été laissé tel quel (%1).</translation>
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
        <translation>Les résultats de cette session n’ont pas pu être enregistrés dans ce fichier non plus et sont perdus&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>次の行を成績ファイルの最後に書き足せば、成績を取り戻せます。<byte value="xd"/>
%1</source>
        <extracomment>%1 the lost results, one line each, as the results file holds them</extracomment>
        <translation>Pour les récupérer, ajoutez ces lignes à la fin du fichier des résultats&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>保存のためのロックを取得できません（%1）</source>
        <extracomment>%1 why the lock could not be had</extracomment>
        <translation>Le verrou d’enregistrement n’a pas pu être pris (%1)</translation>
    </message>
    <message>
        <source>メモリが足りないため、成績と設定を保存できなかったおそれがあります。</source>
        <translation>La mémoire a manqué&#xa0;; vos résultats et vos réglages n’ont peut-être pas été enregistrés.</translation>
    </message>
    <message>
        <source>次の成績は次のファイルに保存しました。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 the recovery file&apos;s path, %2 the results just put there, one line each, as the results file holds them</extracomment>
        <translation>Ces résultats ont été enregistrés dans ce fichier à la place. Quand le fichier des résultats pourra de nouveau être écrit, le jeu les y remettra de lui-même.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>次のファイルに保存していた成績を成績ファイルに戻しました。<byte value="xd"/>
%1</source>
        <extracomment>%1 the recovery file the result was kept in</extracomment>
        <translation>Le résultat gardé dans ce fichier a été remis dans le fichier des résultats&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルに保存していた成績 %2 件を成績ファイルに戻しました。<byte value="xd"/>
%1</source>
        <extracomment>%1 the recovery file the results were kept in, %2 how many results (2 or more)</extracomment>
        <translation>Les %2 résultats gardés dans ce fichier ont été remis dans le fichier des résultats&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>成績は成績ファイルに書き込みましたが、ディスクに確実に記録されたかどうかを確かめられませんでした（%2）。書き足し直す必要はありません。<byte value="xd"/>
%1</source>
        <extracomment>%1 the results file, %2 why the flush to the disk failed</extracomment>
        <translation>Le résultat a été écrit dans le fichier des résultats, mais il n’a pas pu être confirmé qu’il a bien atteint le disque (%2). Inutile de l’ajouter à nouveau.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルには成績が保存されていますが、ゲームが書いたときのままではないため、ゲームは成績ファイルに戻さず、消さずに残しています。中の成績を戻すには、その行を成績ファイルの最後に書き足してください。<byte value="xd"/>
%1</source>
        <extracomment>%1 a recovery file that no longer holds just what the game wrote (the player changed it)</extracomment>
        <translation>Ce fichier contient des résultats, mais il n’est plus tel que le jeu l’a écrit&#xa0;: le jeu ne les remet donc pas dans le fichier des résultats et ne supprime pas le fichier. Pour les récupérer, ajoutez vous-même ses lignes à la fin du fichier des résultats.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次の成績はまだ成績ファイルに戻せず、次のファイルに残っています。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 a recovery file, %2 the results it holds, one line each, as the results file holds them</extracomment>
        <translation>Ces résultats n’ont pas encore pu être remis dans le fichier des résultats et se trouvent toujours dans ce fichier. Quand le fichier des résultats pourra de nouveau être écrit, le jeu les y remettra de lui-même.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>確認</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;Non</translation>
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
        <translation>Avertissement</translation>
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
        <translation>%1 appuyée, reste %2</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins the lamps of a press summary&apos;s list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>ほかに変わったランプ: %1</source>
        <extracomment>After the pressed lamp: the other lamps the press changed; %1 lists them with their states.</extracomment>
        <translation>ont aussi changé&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>ほかに %n 個が変わり、うち %1 個が点灯</source>
        <extracomment>After the pressed lamp, when many others changed: %n how many, %1 how many of them are lit now.</extracomment>
        <translation>
            <numerusform>a aussi changé&#xa0;: %n lampe, %1 allumée maintenant</numerusform>
            <numerusform>ont aussi changé&#xa0;: %n lampes, %1 allumées maintenant</numerusform>
        </translation>
    </message>
    <message>
        <source>%1。%2</source>
        <extracomment>The two parts of a press summary: %1 the pressed lamp, %2 the others.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>ゲームが始まっていません。F2 キーで始めます。</source>
        <extracomment>A lamp was pressed while no game runs.</extracomment>
        <translation>Aucune partie en cours. Appuyez sur F2 pour en commencer une.</translation>
    </message>
    <message>
        <source>休憩中はランプを押せません。P キーで再開します。</source>
        <extracomment>A lamp was pressed during a pause.</extracomment>
        <translation>La partie est en pause&#xa0;: impossible d’appuyer sur les lampes. Appuyez sur P pour reprendre.</translation>
    </message>
    <message>
        <source>答えの再生中はランプを押せません。</source>
        <extracomment>A lamp was pressed while the answer is replayed.</extracomment>
        <translation>La solution est en cours de lecture&#xa0;: impossible d’appuyer sur les lampes.</translation>
    </message>
    <message>
        <source>ゲーム開始。%2 個のうち %1 個が点灯しています。</source>
        <extracomment>A game has started; %1 lamps of %2 are lit.</extracomment>
        <translation>Partie commencée&#xa0;: %1 lampes allumées sur %2.</translation>
    </message>
    <message>
        <source>休憩中。P キーで再開します。</source>
        <extracomment>The game was paused.</extracomment>
        <translation>En pause. Appuyez sur P pour reprendre.</translation>
    </message>
    <message>
        <source>再開しました。</source>
        <extracomment>The game goes on after a pause.</extracomment>
        <translation>Reprise.</translation>
    </message>
    <message>
        <source>答え: %1 を押します</source>
        <extracomment>The answer replay is about to press this lamp; %1 the lamp.</extracomment>
        <translation>Solution&#xa0;: appui sur %1</translation>
    </message>
    <message numerus="yes">
        <source>全部そろいました。時間 %1、クリック %n 回。</source>
        <extracomment>Every lamp is alike: the game is won in the time %1 (in words) with %n clicks.</extracomment>
        <translation>
            <numerusform>Résolu en %1, avec %n clic.</numerusform>
            <numerusform>Résolu en %1, avec %n clics.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1時間%2分%3秒</source>
        <extracomment>A time in words for a screen reader: %1 hours, %2 minutes, %3 seconds.</extracomment>
        <translation>%1 heures %2 minutes %3 secondes</translation>
    </message>
    <message>
        <source>フィールドを よこ %1、たて %2 にしました。ランプはすべて消灯しています。</source>
        <extracomment>The field got a new size from the field size dialog: %1 lamps across, %2 down, all dark.</extracomment>
        <translation>La grille fait maintenant %1 lampes de large sur %2 de haut&#xa0;; toutes les lampes sont éteintes.</translation>
    </message>
</context>
<context>
    <name>TFieldAccess</name>
    <message>
        <source>%1行目 %2列目</source>
        <extracomment>A lamp of the field as a screen reader names it; %1 is its row, %2 its column, both counted from 1.</extracomment>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>点灯</source>
        <extracomment>Said by a screen reader after a lamp&apos;s name.</extracomment>
        <translation>allumée</translation>
    </message>
    <message>
        <source>消灯</source>
        <translation>éteinte</translation>
    </message>
</context>
<context>
    <name>TFieldImage</name>
    <message>
        <source>フィールド</source>
        <translation>Lampes</translation>
    </message>
    <message>
        <source>ランプの並ぶ盤面です。矢印キーでカーソルを動かし、スペースキーかEnterキーでランプを押します。</source>
        <translation>La grille de lampes. Déplacez le curseur avec les touches fléchées&#xa0;; appuyez sur une lampe avec Espace ou Entrée.</translation>
    </message>
</context>
<context>
    <name>TStatusPanels</name>
    <message>
        <source>ゲームの状態</source>
        <translation>État du jeu</translation>
    </message>
    <message>
        <source>経過時間とクリック数</source>
        <translation>Temps de jeu et clics</translation>
    </message>
    <message>
        <source>状態: %1</source>
        <extracomment>A screen reader&apos;s words for the status bar&apos;s state panel; %1 is the state shown.</extracomment>
        <translation>État&#xa0;: %1</translation>
    </message>
    <message>
        <source>経過時間 %1時間%2分%3秒、クリック %4回</source>
        <extracomment>A screen reader&apos;s words for the clock panel &quot;01:02:03#45&quot;: hours, minutes, seconds, clicks.</extracomment>
        <translation>Temps %1&#xa0;h %2&#xa0;min %3&#xa0;s, clics&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>WindowFiles</name>
    <message>
        <source>保存に時間がかかっているため、保存が終わる前にゲームを終了します。</source>
        <extracomment>The close waited for the saves as long as it could; what follows was not saved yet.</extracomment>
        <translation>L’enregistrement prend trop de temps&#xa0;: le jeu se termine avant de l’avoir achevé.</translation>
    </message>
    <message>
        <source>次の成績は %1 に保存できていないかもしれません。</source>
        <extracomment>%1 is the results file; the rows of the won games follow on their own lines.</extracomment>
        <translation>Les résultats suivants n’ont peut-être pas été enregistrés dans %1.</translation>
    </message>
    <message>
        <source>成績のクリアが %1 に保存できていないかもしれません。</source>
        <extracomment>%1 is the results file.</extracomment>
        <translation>L’effacement des résultats n’a peut-être pas été enregistré dans %1.</translation>
    </message>
    <message>
        <source>フィールドの大きさとパターンの設定が保存できていないかもしれません。</source>
        <translation>Les réglages de taille de la grille et de motif n’ont peut-être pas été enregistrés.</translation>
    </message>
    <message>
        <source>成績ファイルが大きすぎるため、読み込みませんでした。ファイルはそのままにしてあります。<byte value="xd"/>
%1</source>
        <extracomment>At start-up; %1 is the results file, far larger than any real history.</extracomment>
        <translation>Le fichier des résultats est trop volumineux&#xa0;; il n’a donc pas été lu. Le fichier est laissé tel quel.<byte value="xd"/>
%1</translation>
    </message>
</context>
</TS>
