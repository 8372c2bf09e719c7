// The results history in IndexedDB, one record per row of the results file
// (the line as the game's row formatter wrote it, without its line end), and
// the field size and pattern in local storage. Every write is one
// transaction that only appends or clears, so two tabs never lose each
// other's wins; each tells the others through a BroadcastChannel.

const DatabaseName = "lumo";
const RowsStore = "rows";

// The browser would not store: `full` when its quota is spent.
export class StorageRefused extends Error {
  constructor(cause) {
    super(cause && cause.message ? cause.message : String(cause));
    this.name = "StorageRefused";
    this.full = !!cause && (cause.name === "QuotaExceededError" || cause.full === true);
  }
}

function request(req) {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

function finished(tx) {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onabort = () => reject(tx.error || new DOMException("aborted", "AbortError"));
    tx.onerror = () => reject(tx.error);
  });
}

export class ResultsStore {
  // `refuse` is a test's seam: "full" makes every write fail as a spent
  // quota does, "denied" makes the database unavailable as in a private
  // window that refuses it.
  constructor(db, refuse) {
    this.db = db;
    this.refuse = refuse;
    this.listeners = [];
    this.channel = "BroadcastChannel" in self ? new BroadcastChannel("lumo-results") : null;
    if (this.channel) this.channel.onmessage = () => this.changed(false);
    addEventListener("storage", (e) => { if (e.key === "lumo.results.changed") this.changed(false); });
  }

  static async open({ refuse = null } = {}) {
    if (refuse === "denied") return new ResultsStore(null, refuse);
    try {
      const req = indexedDB.open(DatabaseName, 1);
      req.onupgradeneeded = () => req.result.createObjectStore(RowsStore, { autoIncrement: true });
      const db = await request(req);
      db.onversionchange = () => db.close();
      return new ResultsStore(db, refuse);
    } catch (error) {
      return new ResultsStore(null, refuse);
    }
  }

  onChange(listener) { this.listeners.push(listener); }

  changed(tellOthers) {
    if (tellOthers) {
      this.channel?.postMessage("changed");
      try { localStorage.setItem("lumo.results.changed", String(Date.now())); } catch { /* the channel told them */ }
    }
    for (const listener of this.listeners) listener();
  }

  usable() {
    if (!this.db) throw new StorageRefused(new DOMException("IndexedDB is not available", "SecurityError"));
    if (this.refuse === "full") throw new StorageRefused(new DOMException("quota (test)", "QuotaExceededError"));
  }

  // The lines held, oldest first.
  async lines() {
    if (!this.db) throw new StorageRefused(new DOMException("IndexedDB is not available", "SecurityError"));
    const tx = this.db.transaction(RowsStore, "readonly");
    const all = await request(tx.objectStore(RowsStore).getAll());
    return all.map((record) => record.line);
  }

  async append(lines) {
    this.usable();
    try {
      const tx = this.db.transaction(RowsStore, "readwrite");
      const rows = tx.objectStore(RowsStore);
      for (const line of lines) rows.add({ line });
      await finished(tx);
    } catch (error) {
      throw new StorageRefused(error);
    }
    this.changed(true);
  }

  async clear() {
    this.usable();
    try {
      const tx = this.db.transaction(RowsStore, "readwrite");
      tx.objectStore(RowsStore).clear();
      await finished(tx);
    } catch (error) {
      throw new StorageRefused(error);
    }
    this.changed(true);
  }
}

// The field size and the pattern, as the desktop keeps them in its settings
// file; the model brings values out of range back within it.
export class Settings {
  read() {
    const get = (key, fallback) => {
      try {
        const text = localStorage.getItem(key);
        return text !== null && /^-?\d+$/.test(text) ? Number(text) : fallback;
      } catch {
        return fallback;
      }
    };
    return { width: get("lumo.field.width", 5), height: get("lumo.field.height", 5), pattern: get("lumo.pattern.type", 1) };
  }

  write(size, pattern) {
    try {
      localStorage.setItem("lumo.field.width", String(size.width));
      localStorage.setItem("lumo.field.height", String(size.height));
      localStorage.setItem("lumo.pattern.type", String(pattern));
    } catch {
      // Settings that cannot be kept are the defaults next time.
    }
  }
}
