#include "FitText.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <map>
#include <vector>

#include "Language.h"

namespace {

// The pixels a control lacks to show its text whole.
int Lack(QWidget& w) {
  if (auto* label = qobject_cast<QLabel*>(&w)) {
    if (label->text().isEmpty() || label->wordWrap()) return 0;
    const QFontMetrics fm = label->fontMetrics();
    int indent = label->indent();
    if (indent < 0) indent = label->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const int chrome = label->width() - label->contentsRect().width() + 2 * label->margin() + indent;
    return fm.size(0, label->text()).width() + chrome - label->width();
  }
  if (auto* button = qobject_cast<QPushButton*>(&w)) {
    if (button->text().isEmpty()) return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() - room;
  }
  if (auto* group = qobject_cast<QGroupBox*>(&w))
    return group->fontMetrics().size(Qt::TextShowMnemonic, group->title()).width() - group->contentsRect().width();
  return 0;
}

// Where a label's text starts within it, and how wide it is up to its last
// visible character.
int TextLeft(const QLabel& label) {
  int indent = label.indent();
  if (indent < 0) indent = label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  return label.contentsRect().left() + label.margin() + indent;
}
int TextWidth(const QLabel& label) {
  QString shown = label.text();
  while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
  return label.fontMetrics().size(0, shown).width();
}

bool HandPlaced(const QWidget& w) {
  const QWidget* parent = w.parentWidget();
  return !w.isWindow() && parent && (!parent->layout() || parent->layout()->indexOf(&w) < 0);
}

bool SameRow(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// Fits the hand-placed children of `parent`, each column (the controls that
// share a left edge) as wide as its widest need; returns how much wider
// `parent` must get to keep its right margin.
int FitChildren(QWidget& parent) {
  std::vector<QWidget*> children;
  for (QWidget* c : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (HandPlaced(*c) && !c->isHidden()) children.push_back(c);
  if (children.empty()) return 0;
  std::map<QWidget*, QRect> old;
  int oldRight = 0;
  for (QWidget* c : children) {
    old[c] = c->geometry();
    oldRight = std::max(oldRight, c->geometry().x() + c->width());
  }
  const int margin = std::max(0, parent.width() - oldRight);

  std::map<int, std::vector<QWidget*>> columns;
  for (QWidget* c : children) columns[old[c].x()].push_back(c);
  for (auto& [x, column] : columns) {
    int lack = 0;
    for (QWidget* c : column) {
      int need = Lack(*c);
      if (qobject_cast<QGroupBox*>(c)) need = std::max(need, FitChildren(*c));
      lack = std::max(lack, need);
    }
    if (lack <= 0) continue;
    for (QWidget* c : column) {
      c->resize(c->width() + lack, c->height());
      // What stands to its right on the same row makes way.
      const QRect was = old[c];
      for (QWidget* d : children)
        if (old[d].x() >= was.x() + was.width() && SameRow(old[d], was)) d->move(d->x() + lack, d->y());
    }
  }
  // A label sized to its text can run into the next control on its row
  // (the About dialog's "Mail : " before the address): that one makes way,
  // a space's width after the text.
  for (QWidget* c : children) {
    auto* label = qobject_cast<QLabel*>(c);
    if (!label || label->text().isEmpty() || label->wordWrap()) continue;
    const int inkRight = c->x() + TextLeft(*label) + TextWidth(*label) + label->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    for (QWidget* b : children) {
      // Only a control placed over the label itself; one beside it is the
      // column step's business.
      if (b == c || old[b].x() <= old[c].x() || !SameRow(old[b], old[c]) || b->x() >= inkRight ||
          b->x() >= c->x() + c->width())
        continue;
      const int shift = inkRight - b->x();
      const QRect was = old[b];
      for (QWidget* d : children)
        if (d == b || (old[d].x() > was.x() && SameRow(old[d], was))) d->move(d->x() + shift, d->y());
    }
  }
  int newRight = 0;
  for (QWidget* c : children) newRight = std::max(newRight, c->x() + c->width());
  return std::max(0, newRight + margin - parent.width());
}

}  // namespace

bool GrowToFit(QWidget& dialog) {
  if (InstalledLanguage() == QLatin1String(SourceLanguage)) return false;
  const int oldWidth = dialog.width();
  const int wider = FitChildren(dialog);
  if (wider <= 0) return false;
  // What spans the dialog to its right edge (the results list) keeps doing so.
  for (QWidget* c : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (HandPlaced(*c) && c->x() + c->width() == oldWidth) c->resize(c->width() + wider, c->height());
  const QSize size(dialog.width() + wider, dialog.height());
  if (dialog.minimumSize() == dialog.maximumSize())
    dialog.setFixedSize(size);
  else
    dialog.resize(size);
  return true;
}
