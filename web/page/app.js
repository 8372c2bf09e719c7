// The page: a view over the game model compiled to WebAssembly. It paints
// what the model says changed, turns clicks, taps and keys into the model's
// commands, and keeps the results and settings in the browser. The rules, the
// states and what each state allows are the model's.
import { LumoModel, Command, StateKind } from "./model.js";
import { Texts, chooseLanguage, splitCaption } from "./texts.js";
import { ResultsStore, Settings, StorageRefused } from "./store.js";
import { WebTexts } from "./web-texts.js";

const CellPixels = 36;
const params = new URLSearchParams(location.search);

const $ = (id) => document.getElementById(id);

class Page {
  constructor(model, texts, store) {
    this.model = model;
    this.texts = texts;
    this.web = new WebTexts(texts.language);
    this.store = store;
    this.settings = new Settings();
    this.cells = [];
    this.focusCell = 0;
    this.timer = 0;
    this.replay = null;
    this.unsaved = []; // wins the browser refused to store, kept for export
    this.menus = [];
  }

  t(context, source, ...args) { return this.texts.t(context, source, ...args); }

  // ---- Start-up ------------------------------------------------------------

  begin() {
    document.documentElement.lang = this.texts.language;
    document.title = "Lumo - inherited from Ombric";
    const saved = this.settings.read();
    this.show(this.model.beginRun(saved.width, saved.height, saved.pattern));
    this.buildMenus();
    this.buildField();
    this.labelDialogs();
    this.showState();
    this.bindKeys();
    $("field").setAttribute("aria-label", this.t("TFieldImage", "フィールド"));
    $("field").setAttribute("aria-description",
      this.t("TFieldImage", "ランプの並ぶ盤面です。矢印キーでカーソルを動かし、スペースキーかEnterキーでランプを押します。"));
    $("status-state").setAttribute("aria-label", this.t("TStatusPanels", "ゲームの状態"));
    addEventListener("resize", () => this.fitField());
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener?.("change", () => this.fitField());
    this.store.onChange(() => { if ($("results-dialog").open) this.fillResults(); });
    document.body.dataset.ready = "1";
    // The frame that first shows the field, for the page's figures.
    requestAnimationFrame(() => performance.mark("lumo-field-painted"));
  }

  // ---- Menus ---------------------------------------------------------------

  buildMenus() {
    const bar = $("menubar");
    bar.textContent = "";
    bar.setAttribute("aria-label", "Menu");
    const game = this.addMenu(bar, this.t("MainWindow", "ゲーム(&G)"), "menu-game");
    this.mnuStart = this.addItem(game, this.t("MainWindow", "スタート(&S)"), "F2", () => this.startGame(), "mnuStart");
    this.mnuPause = this.addItem(game, this.t("MainWindow", "休憩(&P)"), "P", () => this.pauseOrResume(), "mnuPause");
    this.mnuGiveUp = this.addItem(game, this.t("MainWindow", "ギブアップ(&G)"), "", () => this.giveUp(), "mnuGiveUp");
    this.addSeparator(game);
    this.mnuField = this.addItem(game, this.t("MainWindow", "フィールド(&F)..."), "", () => this.chooseFieldSize(), "mnuField");
    const patterns = this.addSubmenu(game, this.t("MainWindow", "パターン(&P)"), "mnuPatterns");
    this.mnuPatterns = patterns.item;
    this.patternItems = this.model.patterns().map((p) => {
      const item = this.addItem(patterns.menu, this.t("MainWindow", p.caption), "", () => this.choosePattern(p.number),
        `mnuPattern0${p.number}`, "menuitemradio");
      item.dataset.pattern = String(p.number);
      return item;
    });
    this.addSeparator(game);
    this.addItem(game, this.t("MainWindow", "これまでの成績(&S)..."), "", () => this.showResults(), "mnuShowRank");
    this.addSeparator(game);
    this.addItem(game, this.t("MainWindow", "終了(&X)"), "", () => this.exit(), "mnuExit");
    const others = this.addMenu(bar, this.t("MainWindow", "その他(&O)"), "menu-others");
    this.addItem(others, this.t("MainWindow", "遊び方(&H)…"), "F1", () => this.showHelp(), "mnuHelp");
    this.addItem(others, this.t("MainWindow", "バージョン情報(&A)..."), "", () => this.showAbout(), "mnuAbout");
  }

  addMenu(bar, caption, id) {
    const { text, key } = splitCaption(caption);
    const top = document.createElement("button");
    top.type = "button";
    top.className = "menu-title";
    top.id = id;
    top.setAttribute("role", "menuitem");
    top.setAttribute("aria-haspopup", "menu");
    top.setAttribute("aria-expanded", "false");
    top.tabIndex = this.menus.length === 0 ? 0 : -1;
    top.textContent = text;
    top.dataset.accessKey = key;
    const menu = document.createElement("div");
    menu.setAttribute("role", "menu");
    menu.setAttribute("aria-label", text);
    menu.className = "menu";
    menu.hidden = true;
    const holder = document.createElement("div");
    holder.className = "menu-holder";
    holder.append(top, menu);
    bar.append(holder);
    this.menus.push({ top, menu });
    top.addEventListener("click", () => (menu.hidden ? this.openMenu(top, menu, false) : this.closeMenus()));
    top.addEventListener("keydown", (e) => this.menuTitleKey(e, top, menu));
    menu.addEventListener("keydown", (e) => this.menuKey(e, menu));
    return menu;
  }

  addItem(menu, caption, shortcut, action, id, role = "menuitem") {
    const { text, key } = splitCaption(caption);
    const item = document.createElement("button");
    item.type = "button";
    item.setAttribute("role", role);
    item.tabIndex = -1;
    item.id = id;
    item.dataset.accessKey = key;
    const label = document.createElement("span");
    label.textContent = text;
    item.append(label);
    if (shortcut) {
      const keys = document.createElement("span");
      keys.className = "shortcut";
      keys.textContent = shortcut;
      item.append(keys);
      item.setAttribute("aria-keyshortcuts", shortcut);
    }
    item.addEventListener("click", () => {
      if (item.getAttribute("aria-disabled") === "true") return;
      this.closeMenus();
      action();
    });
    menu.append(item);
    return item;
  }

  addSubmenu(parent, caption, id) {
    const item = this.addItem(parent, caption, "", () => {}, id);
    item.setAttribute("aria-haspopup", "menu");
    item.setAttribute("aria-expanded", "false");
    item.append(Object.assign(document.createElement("span"), { className: "shortcut", textContent: "▶" }));
    const menu = document.createElement("div");
    menu.setAttribute("role", "menu");
    menu.setAttribute("aria-label", splitCaption(caption).text);
    menu.className = "menu submenu";
    menu.hidden = true;
    parent.append(menu);
    // The submenu's own click handler replaces the plain item's.
    item.replaceWith(item.cloneNode(true));
    const fresh = parent.querySelector(`#${id}`);
    const open = () => {
      if (fresh.getAttribute("aria-disabled") === "true") return;
      menu.hidden = false;
      fresh.setAttribute("aria-expanded", "true");
      this.focusFirst(menu);
    };
    fresh.addEventListener("click", open);
    fresh.addEventListener("keydown", (e) => {
      if (e.key === "ArrowRight") { e.preventDefault(); e.stopPropagation(); open(); }
    });
    menu.addEventListener("keydown", (e) => {
      if (e.key === "ArrowLeft" || e.key === "Escape") {
        e.preventDefault();
        e.stopPropagation();
        menu.hidden = true;
        fresh.setAttribute("aria-expanded", "false");
        fresh.focus();
      } else {
        this.menuKey(e, menu);
      }
    });
    return { item: fresh, menu };
  }

  addSeparator(menu) {
    const line = document.createElement("div");
    line.setAttribute("role", "separator");
    menu.append(line);
  }

  openMenu(top, menu, focusItem) {
    this.closeMenus();
    menu.hidden = false;
    top.setAttribute("aria-expanded", "true");
    if (focusItem) this.focusFirst(menu);
  }

  closeMenus() {
    for (const { top, menu } of this.menus) {
      menu.hidden = true;
      top.setAttribute("aria-expanded", "false");
      for (const sub of menu.querySelectorAll(".submenu")) sub.hidden = true;
    }
  }

  itemsOf(menu) {
    return [...menu.children].filter((el) => el.getAttribute("role")?.startsWith("menuitem"));
  }

  focusFirst(menu) {
    const items = this.itemsOf(menu);
    (items.find((i) => i.getAttribute("aria-disabled") !== "true") || items[0])?.focus();
  }

  menuTitleKey(e, top, menu) {
    const i = this.menus.findIndex((m) => m.top === top);
    const other = (step) => this.menus[(i + step + this.menus.length) % this.menus.length];
    if (e.key === "ArrowDown" || e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      this.openMenu(top, menu, true);
    } else if (e.key === "ArrowRight" || e.key === "ArrowLeft") {
      e.preventDefault();
      const next = other(e.key === "ArrowRight" ? 1 : -1);
      next.top.focus();
    } else if (e.key === "Escape") {
      e.preventDefault();
      this.closeMenus();
      this.cells[this.focusCell]?.focus();
    }
  }

  menuKey(e, menu) {
    const items = this.itemsOf(menu);
    const at = items.indexOf(document.activeElement);
    const move = (step) => {
      e.preventDefault();
      items[(at + step + items.length) % items.length]?.focus();
    };
    if (e.key === "ArrowDown") move(1);
    else if (e.key === "ArrowUp") move(-1);
    else if (e.key === "Home") move(-at);
    else if (e.key === "End") move(items.length - 1 - at);
    else if (e.key === "Escape") {
      e.preventDefault();
      const owner = this.menus.find((m) => m.menu === menu);
      this.closeMenus();
      (owner ? owner.top : this.cells[this.focusCell])?.focus();
    } else if (e.key === "ArrowRight" || e.key === "ArrowLeft") {
      const owner = this.menus.findIndex((m) => m.menu === menu);
      if (owner < 0) return;
      e.preventDefault();
      const next = this.menus[(owner + (e.key === "ArrowRight" ? 1 : -1) + this.menus.length) % this.menus.length];
      this.openMenu(next.top, next.menu, true);
      next.top.focus();
      this.focusFirst(next.menu);
    } else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey) {
      const hit = items.find((item) => item.dataset.accessKey === e.key.toLowerCase());
      if (hit) {
        e.preventDefault();
        hit.click();
      }
    }
  }

  // ---- The field -------------------------------------------------------------

  buildField() {
    const field = $("field");
    const { width, height } = this.model.size();
    field.textContent = "";
    field.setAttribute("aria-rowcount", String(height));
    field.setAttribute("aria-colcount", String(width));
    this.cells = [];
    for (let y = 0; y < height; y++) {
      const row = document.createElement("div");
      row.setAttribute("role", "row");
      row.className = "row";
      for (let x = 0; x < width; x++) {
        const cell = document.createElement("div");
        cell.setAttribute("role", "gridcell");
        const lamp = document.createElement("button");
        lamp.type = "button";
        lamp.className = "lamp";
        lamp.tabIndex = -1;
        lamp.dataset.x = String(x);
        lamp.dataset.y = String(y);
        lamp.setAttribute("aria-label", this.t("TFieldAccess", "%1行目 %2列目", y + 1, x + 1));
        cell.append(lamp);
        row.append(cell);
        this.cells.push(lamp);
      }
      field.append(row);
    }
    this.focusCell = Math.min(this.focusCell, this.cells.length - 1);
    this.cells[this.focusCell].tabIndex = 0;
    field.onclick = (e) => {
      const lamp = e.target.closest(".lamp");
      if (lamp) this.pressCell(Number(lamp.dataset.x), Number(lamp.dataset.y));
    };
    field.onkeydown = (e) => this.fieldKey(e);
    field.onkeyup = (e) => { if (e.key === " ") e.preventDefault(); };
    field.onfocusin = (e) => {
      const lamp = e.target.closest(".lamp");
      if (lamp) this.moveFocus(this.cells.indexOf(lamp), false);
    };
    this.fitField();
    this.paintField();
  }

  // The cell's size in CSS pixels: 36 where the field fits, smaller where it
  // does not (a 20 x 20 field on a phone), and the image whose pixels match
  // the device pixels the cell gets.
  fitField() {
    const { width, height } = this.model.size();
    const board = $("board");
    const menuHeight = $("menubar").offsetHeight;
    const statusHeight = $("status").offsetHeight;
    const roomX = Math.max(96, document.documentElement.clientWidth);
    const roomY = Math.max(96, innerHeight - menuHeight - statusHeight);
    let cell = Math.min(CellPixels, Math.floor(roomX / width), Math.floor(roomY / height));
    // Whole device pixels, so that every cell is the same size on the screen.
    const ratio = devicePixelRatio || 1;
    cell = Math.max(1, Math.floor(cell * ratio) / ratio);
    const field = $("field");
    field.style.setProperty("--cell", `${cell}px`);
    const devicePixels = cell * ratio;
    const scale = devicePixels <= CellPixels ? 1 : devicePixels <= 2 * CellPixels ? 2 : 3;
    field.dataset.scale = String(scale);
    board.dataset.fitted = cell < CellPixels ? "smaller" : "full";
  }

  paintField() {
    const lamps = this.model.lamps();
    for (let i = 0; i < this.cells.length; i++) this.paintCell(i, lamps[i], false);
  }

  paintCell(index, lit, highlighted) {
    const lamp = this.cells[index];
    lamp.classList.toggle("on", !!lit);
    lamp.classList.toggle("ans", !!highlighted);
    lamp.setAttribute("aria-pressed", lit ? "true" : "false");
  }

  fieldKey(e) {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    const { width } = this.model.size();
    const at = this.focusCell;
    const x = at % width;
    const moves = {
      ArrowLeft: x > 0 ? at - 1 : at,
      ArrowRight: x < width - 1 ? at + 1 : at,
      ArrowUp: at - width >= 0 ? at - width : at,
      ArrowDown: at + width < this.cells.length ? at + width : at,
      Home: at - x,
      End: at - x + width - 1,
    };
    if (e.key in moves) {
      e.preventDefault();
      this.moveFocus(moves[e.key], true);
    } else if (e.key === " " || e.key === "Enter") {
      e.preventDefault();
      // A held key presses once, as a held mouse button does.
      if (!e.repeat) this.pressCell(x, Math.floor(at / width));
    }
  }

  moveFocus(index, focus) {
    if (index < 0 || index >= this.cells.length) return;
    this.cells[this.focusCell].tabIndex = -1;
    this.focusCell = index;
    this.cells[index].tabIndex = 0;
    if (focus) this.cells[index].focus();
  }

  // ---- Showing the model's answers --------------------------------------------

  show(change) {
    if (!change.taken) return change;
    this.syncTimer();
    if (change.newField && this.cells.length) {
      const { width, height } = this.model.size();
      if (this.cells.length !== width * height) this.buildField();
      else this.paintField();
    } else if (change.press) {
      const lamps = this.model.lamps();
      for (const i of change.press.toggled) this.paintCell(i, lamps[i], false);
    }
    if (change.press) this.announcePress(change.press);
    if (change.clock) this.showClock();
    if (change.state !== undefined && change.state !== null) this.showState();
    return change;
  }

  showState() {
    if (!this.mnuStart) return;
    const m = this.model;
    this.enable(this.mnuStart, m.allows(Command.Start));
    this.enable(this.mnuPause, m.allows(Command.Pause));
    this.enable(this.mnuGiveUp, m.allows(Command.GiveUp));
    this.enable(this.mnuField, m.allows(Command.OpenFieldSize));
    this.enable(this.mnuPatterns, m.allows(Command.ChoosePattern));
    for (const item of this.patternItems) this.enable(item, m.allows(Command.ChoosePattern));
    const pause = splitCaption(m.pausedByPlayer() ? this.t("MainWindow", "再開(&P)") : this.t("MainWindow", "休憩(&P)"));
    this.mnuPause.firstChild.textContent = pause.text;
    this.mnuPause.dataset.accessKey = pause.key;
    const current = m.pattern();
    for (const item of this.patternItems)
      item.setAttribute("aria-checked", item.dataset.pattern === String(current) ? "true" : "false");
    $("status-state").textContent = this.t("MainWindow", m.statusText());
    const size = m.size();
    const sizeText = this.texts.language === "ja"
      ? m.fieldSizeText(size.width, size.height)
      : this.t("MainWindow", "%1 × %2", size.width, size.height);
    $("status").title = this.t("MainWindow", "Now Status") + "\nPattern : " +
      this.t("Pattern", m.patternName(current)) + ", Field : " + sizeText;
  }

  enable(item, on) {
    item.setAttribute("aria-disabled", on ? "false" : "true");
  }

  showClock() {
    $("status-clock").textContent = this.model.clockText();
  }

  syncTimer() {
    const runs = this.model.clockRuns();
    if (runs && !this.timer) this.timer = setInterval(() => this.show(this.model.tick()), 100);
    if (!runs && this.timer) {
      clearInterval(this.timer);
      this.timer = 0;
    }
  }

  announce(text) {
    const live = $("announcer");
    // The same text twice in a row is still said: the region changes.
    live.textContent = live.textContent === text ? text + "\u00a0" : text;
  }

  announcePress(press) {
    if (press.cell.x < 0) return;
    const lamps = this.model.lamps();
    const { width } = this.model.size();
    const lampOf = (i) => ({ row: Math.floor(i / width), column: i % width, lit: !!lamps[i] });
    const pressedIndex = press.cell.y * width + press.cell.x;
    const pressedChanged = press.toggled.includes(pressedIndex);
    const others = press.toggled.filter((i) => i !== pressedIndex).map(lampOf);
    this.announce(this.pressText(lampOf(pressedIndex), pressedChanged, others));
  }

  lampName(row, column) { return this.t("TFieldAccess", "%1行目 %2列目", row + 1, column + 1); }
  lampState(lit) { return this.t("TFieldAccess", lit ? "点灯" : "消灯"); }

  pressText(pressed, pressedChanged, others) {
    const C = "TAnnouncements";
    const lamp = (l) => this.t(C, "%1 %2", this.lampName(l.row, l.column), this.lampState(l.lit));
    const head = pressedChanged ? lamp(pressed)
      : this.t(C, "%1 を押しました (%2のまま)", this.lampName(pressed.row, pressed.column), this.lampState(pressed.lit));
    if (others.length === 0) return head;
    let tail;
    if (others.length <= 3) {
      tail = this.t(C, "ほかに変わったランプ: %1", others.map(lamp).join(this.t(C, "、")));
    } else {
      const lit = others.filter((l) => l.lit).length;
      tail = this.texts.n(C, "ほかに %n 個が変わり、うち %1 個が点灯", others.length, lit);
    }
    return this.t(C, "%1。%2", head, tail);
  }

  // ---- The game -------------------------------------------------------------

  startGame() {
    const started = this.show(this.model.start());
    if (!started.taken) return;
    const lamps = this.model.lamps();
    const lit = lamps.reduce((sum, on) => sum + (on ? 1 : 0), 0);
    this.announce(this.t("TAnnouncements", "ゲーム開始。%2 個のうち %1 個が点灯しています。", lit, lamps.length));
    this.cells[this.focusCell].focus();
  }

  pauseOrResume() {
    const changed = this.show(this.model.pause());
    if (!changed.taken) return;
    this.announce(this.model.pausedByPlayer()
      ? this.t("TAnnouncements", "休憩中。P キーで再開します。")
      : this.t("TAnnouncements", "再開しました。"));
  }

  pressCell(x, y) {
    const pressed = this.model.press(x, y);
    if (!pressed.taken) {
      const kind = this.model.stateKind();
      const C = "TAnnouncements";
      this.announce(kind === StateKind.Answering ? this.t(C, "答えの再生中はランプを押せません。")
        : kind === StateKind.Paused ? this.t(C, "休憩中はランプを押せません。P キーで再開します。")
          : this.t(C, "ゲームが始まっていません。F2 キーで始めます。"));
      return;
    }
    this.moveFocus(y * this.model.size().width + x, false);
    this.show(pressed);
    if (pressed.win) this.win(pressed.win);
  }

  async win(win) {
    const date = this.dateText();
    const line = this.model.winRow(date);
    this.announce(this.texts.n("TAnnouncements", "全部そろいました。クリック %n 回。", win.clicks));
    let refused = null;
    try {
      await this.store.append([line]);
    } catch (error) {
      refused = error;
      this.unsaved.push(line);
    }
    await this.inform(this.texts.n("MainWindow", "くりあ\r\n\r\nクリック : %n 回", win.clicks));
    if (refused) this.tellRefused(refused);
  }

  // The day as the player's browser writes a short date (the row formatter
  // turns a comma into a full-width one, which cannot split the row).
  dateText() {
    const locale = this.texts.language === "ja" ? "ja-JP" : navigator.language || "en";
    return new Intl.DateTimeFormat(locale, { dateStyle: "short" }).format(this.today());
  }

  today() {
    const fixed = params.get("test-date");
    return fixed ? new Date(`${fixed}T12:00:00`) : new Date();
  }

  tellRefused(error) {
    const notice = $("notice");
    notice.textContent = error instanceof StorageRefused && error.full
      ? this.web.t("ブラウザーの保存領域がいっぱいのため、成績を保存できませんでした。成績はこのページを閉じるまで残ります。「これまでの成績」の「書き出し」で lumo.rnk として保存できます。")
      : this.web.t("ブラウザーが保存を許可しないため、成績を保存できませんでした。成績はこのページを閉じるまで残ります。「これまでの成績」の「書き出し」で lumo.rnk として保存できます。");
    notice.hidden = false;
  }

  async giveUp() {
    const asked = this.show(this.model.giveUp());
    if (!asked.taken) return;
    if (!(await this.confirm(this.t("MainWindow", "ギブアップ？")))) {
      this.show(this.model.keepPlaying());
      return;
    }
    this.show(this.model.surrender());
    await this.inform(this.texts.n("MainWindow", "ギブアップ\r\n\r\nクリック : %n 回", this.model.clicks()));
    if (await this.confirm(this.t("MainWindow", "この先の答えをご覧になりますか？"))) {
      this.show(this.model.showAnswer());
      await this.showAnswer();
      this.show(this.model.endAnswer());
    } else {
      this.show(this.model.skipAnswer());
    }
  }

  // The replay at the desktop's pace: each cell blinks three times in 1.5 s,
  // then is pressed, then 0.25 s; 0.5 s after the last, the closing message.
  // Escape stops it at once and leaves the field as it is.
  async showAnswer() {
    const replay = { stopped: false, wake: null };
    this.replay = replay;
    const sleep = (ms) => new Promise((resolve) => {
      const id = setTimeout(resolve, ms * replayPace);
      replay.wake = () => { clearTimeout(id); resolve(); };
    });
    const stopped = () => replay.stopped || this.model.answerStopped();
    try {
      const { width } = this.model.size();
      for (let cell = this.model.nextAnswerCell(); cell; cell = this.model.nextAnswerCell()) {
        const index = cell.y * width + cell.x;
        this.announce(this.t("TAnnouncements", "答え: %1 を押します", this.lampName(cell.y, cell.x)));
        for (let frame = 0; frame < 6 && !stopped(); frame++) {
          this.paintCell(index, this.model.lamps()[index], frame % 2 === 0);
          await sleep(250);
        }
        if (stopped()) { this.paintField(); return; }
        this.show(this.model.answerStep());
        await sleep(250);
        if (stopped()) return;
      }
      await sleep(500);
      if (stopped()) return;
      await this.inform(this.t("MainWindow", "以上です。\r\n次回も頑張ってください。"));
    } finally {
      this.replay = null;
    }
  }

  stopAnswer() {
    if (!this.model.allows(Command.StopAnswer)) return;
    this.show(this.model.stopAnswer());
    if (this.replay) {
      this.replay.stopped = true;
      this.replay.wake?.();
    }
  }

  choosePattern(number) {
    this.model.choosePattern(number);
    this.showState();
    this.settings.write(this.model.size(), this.model.pattern());
  }

  async chooseFieldSize() {
    const opened = this.show(this.model.openFieldSize());
    if (!opened.taken) return;
    const size = this.model.size();
    $("field-width").value = String(size.width);
    $("field-height").value = String(size.height);
    $("field-width").setAttribute("aria-valuenow", String(size.width));
    $("field-height").setAttribute("aria-valuenow", String(size.height));
    const answer = await this.modal($("field-size-dialog"), $("field-width"));
    let chosen = null;
    if (answer === "ok") chosen = { width: readSide($("field-width").value), height: readSide($("field-height").value) };
    this.show(this.model.closeFieldSize(chosen));
    this.showState();
    this.buildField();
    this.settings.write(this.model.size(), this.model.pattern());
  }

  exit() {
    // A page cannot close a tab it did not open; it ends the game instead.
    this.stopAnswer();
    window.close();
    this.show(this.model.beginRun(this.model.size().width, this.model.size().height, this.model.pattern()));
    this.showClock();
  }

  // ---- Dialogs ----------------------------------------------------------------

  labelDialogs() {
    const t = (c, s) => splitCaption(this.t(c, s)).text;
    $("field-size-title").textContent = this.t("FieldSizeDialog", "フィールドの設定");
    $("field-size-legend").textContent = t("FieldSizeDialog", "サイズ(&S)");
    $("field-width-label").textContent = this.t("FieldSizeDialog", "よこ幅 (%1 ～ %2)", 3, 20);
    $("field-height-label").textContent = this.t("FieldSizeDialog", "たて幅 (%1 ～ %2)", 3, 20);
    $("field-size-ok").textContent = t("FieldSizeDialog", "&OK");
    $("field-size-cancel").textContent = t("FieldSizeDialog", "キャンセル(&C)");
    $("results-title").textContent = this.t("ResultsDialog", "これまでの成績");
    $("results-table").setAttribute("aria-label", this.t("ResultsDialog", "成績の一覧"));
    $("results-clear").textContent = this.t("ResultsDialog", "成績のクリア");
    $("results-export").textContent = this.web.t("書き出し…");
    $("results-import").textContent = this.web.t("読み込み…");
    $("results-ok").textContent = this.t("ResultsDialog", "OK");
    $("about-title").textContent = this.t("AboutDialog", "バージョン情報");
    const version = this.model.version();
    $("about-version").textContent = version ? `Version ${version}` : "";
    $("about-ok").textContent = this.t("AboutDialog", "OK");
    $("help-title").textContent = this.t("HelpWindow", "遊び方");
    $("help-close").textContent = t("HelpWindow", "閉じる(&C)");
    this.fillHelp();
    $("results-clear").onclick = () => this.clearResults();
    $("results-export").onclick = () => this.exportResults();
    $("results-import").onclick = () => $("results-file").click();
    $("results-file").onchange = () => this.importResults();
    for (const input of [$("field-width"), $("field-height")]) {
      input.setAttribute("aria-description", this.t("FieldSizeDialog", "%1 から %2 までの数", 3, 20));
      input.addEventListener("focus", () => input.select());
      // Digits only, as the desktop's entry takes them; the arrows step
      // within the limits as its spinner does, from the number typed.
      input.addEventListener("input", () => {
        const digits = input.value.replace(/\D/g, "");
        if (digits !== input.value) input.value = digits;
        input.setAttribute("aria-valuenow", digits);
      });
      input.addEventListener("keydown", (e) => {
        if (e.key !== "ArrowUp" && e.key !== "ArrowDown") return;
        e.preventDefault();
        const now = /^\d+$/.test(input.value) ? Number(input.value) : 3;
        const next = Math.max(3, Math.min(20, now + (e.key === "ArrowUp" ? 1 : -1)));
        input.value = String(next);
        input.setAttribute("aria-valuenow", input.value);
        input.select();
      });
    }
  }

  fillHelp() {
    const H = "HelpWindow";
    const body = $("help-body");
    body.textContent = "";
    const section = (title, ...paragraphs) => {
      const h = document.createElement("h3");
      h.textContent = this.t(H, title);
      body.append(h);
      for (const p of paragraphs) {
        const el = document.createElement("p");
        el.textContent = this.t(H, p);
        body.append(el);
      }
    };
    section("目的", "ランプの並んだ盤面を、すべて点いた状態か、すべて消えた状態にそろえれば勝ちです。ランプをクリックすると、そのランプのまわりのいくつかが点いたり消えたりします。どのランプが変わるかは、選んでいるパターンで決まります。");
    section("パターン", "パターンは、ゲームをしていない間に「ゲーム」→「パターン」で選べます。図の真ん中が押したランプで、点いているランプが、一押しで切り替わるランプです。盤面の端では、はみ出した分は何も起こりません。");
    const list = document.createElement("ul");
    for (const p of this.model.patterns()) {
      const li = document.createElement("li");
      li.textContent = this.t(H, p.helpSentence);
      list.append(li);
    }
    body.append(list);
    section("時間、クリック数、成績",
      "「ゲーム」→「スタート」(F2) で盤面がばらばらになり、時計が動き出します。ステータスバーの右には、かかった時間と押した回数が 00:01:15#12 のように出ます。ステータスバーにマウスを置くと、いまのパターンと盤面の大きさが出ます。",
      "そろえると、時間、クリック数、パターン、盤面の大きさ、日付が「これまでの成績」に加わります。パターンと大きさごとに一番速い時間は太字です。見出しをクリックするとその列で並べ替わり、「成績のクリア」ですべて消せます。");
    section("休憩とギブアップ",
      "「休憩」(P) で時計が止まり、その間はランプを押せません。同じ項目の「再開」で続けます。",
      "「ギブアップ」でゲームをやめます。そのあと答えを見ることにすると、押すべきランプを一つずつ点滅させてから押し、盤面がそろうまで見せます。Esc キーで途中でやめられます。成績には残りません。");
    const h = document.createElement("h3");
    h.textContent = this.t(H, "キー操作");
    body.append(h);
    const keys = document.createElement("dl");
    for (const [key, what] of [
      ["矢印キー", "最初の一押しでカーソル (白黒の枠) を出し、次から動かします。端で止まります。"],
      ["Home、End", "行の最初か最後のランプへ移ります。"],
      ["Space、Enter", "カーソルの下のランプを押します。クリックと同じです。"],
      ["F2", "スタート"], ["P、Pause", "休憩と再開"],
      ["Esc", "答えの再生をすぐにやめます。盤面はそのままです。"], ["F1", "この説明"]]) {
      const dt = document.createElement("dt");
      dt.textContent = this.t(H, key);
      const dd = document.createElement("dd");
      dd.textContent = this.t(H, what);
      keys.append(dt, dd);
    }
    body.append(keys);
    const files = document.createElement("p");
    files.textContent = this.web.t("成績はこのブラウザーの中に保存されます。「これまでの成績」の「書き出し」と「読み込み」で、デスクトップ版の lumo.rnk とやり取りできます。");
    body.append(files);
  }

  // Shows a dialog modally; resolves with the value of the button that closed
  // it ("" for Escape).
  modal(dialog, focus) {
    const before = document.activeElement;
    return new Promise((resolve) => {
      dialog.returnValue = "";
      dialog.addEventListener("close", () => {
        resolve(dialog.returnValue);
        // Back where the player was: a button of the dialog beneath, or the field.
        const back = before && before.isConnected && !before.closest("dialog:not([open])") &&
          !before.closest("[role=menu]") && before !== document.body ? before : this.cells[this.focusCell];
        back?.focus();
      }, { once: true });
      dialog.showModal();
      focus?.focus();
    });
  }

  async messageBox(text, kind) {
    const confirm = kind === "confirm";
    $("message-title").textContent = this.t("Services", confirm ? "確認" : "情報");
    $("message-text").textContent = text.replace(/\r\n/g, "\n");
    const buttons = $("message-buttons");
    buttons.textContent = "";
    const add = (caption, value) => {
      const b = document.createElement("button");
      b.value = value;
      b.textContent = splitCaption(this.t("Services", caption)).text;
      buttons.append(b);
      return b;
    };
    const first = confirm ? add("はい(&Y)", "yes") : add("OK", "ok");
    if (confirm) add("いいえ(&N)", "no");
    const box = $("message-box");
    box.dataset.shown = String(Number(box.dataset.shown || 0) + 1);
    return this.modal(box, first);
  }

  async confirm(text) { return (await this.messageBox(text, "confirm")) === "yes"; }
  async inform(text) { await this.messageBox(text, "inform"); }

  showHelp() {
    this.modal($("help-dialog"), $("help-close"));
    // The close button has the focus; the reader starts at the top.
    $("help-dialog").scrollTop = 0;
  }

  showAbout() {
    this.modal($("about-dialog"), $("about-ok")).then(() => this.showState());
  }

  // ---- Results ------------------------------------------------------------------

  showResults() {
    this.sortColumn = -1;
    this.sortDown = false;
    $("results-note").textContent = "";
    const done = this.modal($("results-dialog"), $("results-ok"));
    this.fillResults();
    return done;
  }

  async fillResults() {
    let lines;
    try {
      lines = await this.store.lines();
    } catch (error) {
      lines = [];
    }
    lines = lines.concat(this.unsaved);
    const rows = this.model.readRows(lines);
    this.resultRows = rows;
    this.paintResults();
  }

  paintResults() {
    const M = "ResultsModel";
    const captions = ["番号", "時間", "クリック", "パターン", "フィールド", "日付"];
    const head = $("results-head");
    head.textContent = "";
    captions.forEach((caption, column) => {
      const th = document.createElement("th");
      th.scope = "col";
      th.setAttribute("aria-sort", column === this.sortColumn ? (this.sortDown ? "descending" : "ascending") : "none");
      const b = document.createElement("button");
      b.type = "button";
      b.textContent = this.t(M, caption);
      b.onclick = () => {
        this.sortDown = this.sortColumn === column ? !this.sortDown : false;
        this.sortColumn = column;
        this.paintResults();
        head.children[column].firstChild.focus();
      };
      th.append(b);
      head.append(th);
    });
    const rows = this.resultRows.map((row, index) => ({ ...row, number: index + 1 }));
    const keys = [
      (r) => r.number, (r) => r.seconds, (r) => r.clicks, (r) => r.pattern,
      (r) => r.width * 1000 + r.height, (r) => r.date,
    ];
    if (this.sortColumn >= 0) {
      const key = keys[this.sortColumn];
      const sign = this.sortDown ? -1 : 1;
      rows.sort((a, b) => {
        const ka = key(a);
        const kb = key(b);
        const order = typeof ka === "string" ? this.model.compareDates(ka, kb) : ka - kb;
        return sign * (order || a.number - b.number);
      });
    }
    const body = $("results-body");
    body.textContent = "";
    for (const row of rows) {
      const tr = document.createElement("tr");
      if (row.best) tr.className = "best";
      for (const text of [String(row.number), row.clock, String(row.clicks),
        this.t("Pattern", row.patternName), row.fieldSize, row.date]) {
        const td = document.createElement("td");
        td.textContent = text;
        tr.append(td);
      }
      body.append(tr);
    }
  }

  async clearResults() {
    if (!(await this.confirm(this.t("ResultsDialog", "これまでの成績データを全て削除しますか？")))) return;
    this.unsaved = [];
    try {
      await this.store.clear();
    } catch (error) {
      this.tellRefused(error);
    }
    await this.fillResults();
  }

  async exportResults() {
    const lines = (await this.store.lines().catch(() => [])).concat(this.unsaved);
    const bytes = this.model.writeFile(lines);
    const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = "lumo.rnk";
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  async importResults() {
    const input = $("results-file");
    const file = input.files[0];
    input.value = "";
    if (!file) return;
    const note = $("results-note");
    note.dataset.busy = "1";
    note.textContent = this.web.t("読み込み中…");
    try {
      note.textContent = await this.mergeResults(await readResultsFile(file));
    } finally {
      note.dataset.busy = "0";
    }
  }

  // The imported lines the history lacks go in; what it says of them.
  async mergeResults(answer) {
    if (answer.refused) return this.web.t(answer.refused);
    const stored = await this.store.lines().catch(() => []);
    const fresh = newLines(stored.concat(this.unsaved), answer.lines);
    try {
      if (fresh.length) await this.store.append(fresh);
    } catch (error) {
      this.unsaved.push(...fresh);
      this.tellRefused(error);
    }
    await this.fillResults();
    return this.web.t("%1 件を読み込みました (%2 件は既にありました)。読めない行: %3 行。",
      fresh.length, answer.lines.length - fresh.length, answer.unreadable);
  }

  // ---- Keys -------------------------------------------------------------------

  bindKeys() {
    addEventListener("keydown", (e) => {
      const inDialog = document.querySelector("dialog[open]");
      if (e.key === "F10" && !inDialog) {
        e.preventDefault();
        this.menus[0].top.focus();
        return;
      }
      if (e.altKey && !e.ctrlKey && !inDialog && e.key.length === 1) {
        const hit = this.menus.find((m) => m.top.dataset.accessKey === e.key.toLowerCase());
        if (hit) {
          e.preventDefault();
          hit.top.focus();
          this.openMenu(hit.top, hit.menu, true);
        }
        return;
      }
      if (inDialog || e.ctrlKey || e.altKey || e.metaKey) return;
      if (e.target.closest?.("[role=menu]")) return;
      if (e.key === "F2") {
        e.preventDefault();
        if (this.model.allows(Command.Start)) this.startGame();
      } else if (e.key === "F1") {
        e.preventDefault();
        this.showHelp();
      } else if ((e.key === "p" || e.key === "P" || e.key === "Pause") && !e.repeat) {
        if (this.model.allows(Command.Pause)) {
          e.preventDefault();
          this.pauseOrResume();
        }
      } else if (e.key === "Escape") {
        if (this.replay) {
          e.preventDefault();
          this.stopAnswer();
        } else {
          this.closeMenus();
        }
      }
    });
    addEventListener("pointerdown", (e) => {
      if (!e.target.closest?.("#menubar")) this.closeMenus();
    });
  }
}

// The replay's pace, 1 for the desktop's; a test may run it faster.
const replayPace = Math.max(0.01, Math.min(1, Number(params.get("test-replay-pace")) || 1));

// A side typed into the field size dialog, as the desktop reads it: not a
// whole number gives 5, and the rest is brought within 3..20.
function readSide(text) {
  if (!/^\d+$/.test(text)) return 5;
  const n = Number(text);
  if (n > 2147483647) return 5;
  return Math.max(3, Math.min(20, n));
}

// The imported lines the history does not already hold, counting repeats:
// a file imported twice adds nothing the second time.
function newLines(held, incoming) {
  const counts = new Map();
  for (const line of held) counts.set(line, (counts.get(line) || 0) + 1);
  const fresh = [];
  for (const line of incoming) {
    const n = counts.get(line) || 0;
    if (n > 0) counts.set(line, n - 1);
    else fresh.push(line);
  }
  return fresh;
}

// The largest file an import reads; a year of daily wins is some kilobytes.
export const ImportLimitBytes = 2 * 1024 * 1024;

function readResultsFile(file) {
  if (file.size > ImportLimitBytes)
    return Promise.resolve({ refused: "ファイルが大きすぎるため読み込みませんでした (2 MB まで)。成績は変わっていません。" });
  return new Promise((resolve) => {
    const worker = new Worker("import-worker.js", { type: "module" });
    const done = (answer) => {
      clearTimeout(timeout);
      worker.terminate();
      resolve(answer);
    };
    const timeout = setTimeout(() => done({ refused: "ファイルを読み終えられませんでした。成績は変わっていません。" }), 20000);
    worker.onmessage = (e) => done(e.data);
    worker.onerror = () => done({ refused: "ファイルを読み終えられませんでした。成績は変わっていません。" });
    file.arrayBuffer().then((buffer) => worker.postMessage(buffer, [buffer]),
      () => done({ refused: "ファイルを読み終えられませんでした。成績は変わっていません。" }));
  });
}

async function main() {
  const language = chooseLanguage();
  const [model, texts, store] = await Promise.all([
    LumoModel.create(), Texts.load(language), ResultsStore.open({ refuse: params.get("test-storage") })]);
  const page = new Page(model, texts, store);
  page.begin();
  window.lumoPage = page;
  registerServiceWorker();
}

// The worker's address carries the site's version, so that a new site
// installs a new worker with a cache of its own.
async function registerServiceWorker() {
  if (!("serviceWorker" in navigator) || params.has("test-no-sw")) return;
  try {
    const listing = await fetch("site-files.json", { cache: "no-cache" });
    const text = await listing.text();
    const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(text));
    const version = [...new Uint8Array(digest)].slice(0, 8).map((b) => b.toString(16).padStart(2, "0")).join("");
    await navigator.serviceWorker.register(`sw.js?v=${version}`, { scope: "./" });
    document.body.dataset.offline = "registered";
  } catch (error) {
    document.body.dataset.offline = "unavailable";
  }
}

main().catch((error) => {
  document.body.dataset.failed = String(error && error.message ? error.message : error);
  const notice = $("notice");
  notice.textContent = `Lumo: ${document.body.dataset.failed}`;
  notice.hidden = false;
});
