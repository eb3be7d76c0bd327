/*
 * Shows the stored match history as a scrolling page of totals and tables, and lets the player
 * wipe it. The constructor builds the fixed frame once, loads the history into loaded_ and calls
 * fill(), which builds a new page from loaded_ and hands it to the scroll area. Clearing goes
 * through a confirmation, then wipes the store, loads it again and calls fill() once more, so the
 * page follows what a fresh load returns. The helpers at the top turn single values into styled
 * labels, texts and colours for those tables.
 */
#include "screens/history_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/character_database.h"
#include "match/match_end.h"
#include "screens/screen_util.h"
#include "ui/overlay_confirm.h"
#include "ui/styled_button.h"
#include "ui/ui_theme.h"

namespace {
const QColor GOLD = QColor::fromRgbF(1, 0.84f, 0);
const QColor BODY = QColor::fromRgbF(0.85f, 0.85f, 0.9f);
const QColor DIM = QColor::fromRgbF(0.6f, 0.6f, 0.7f);
const QColor WARN = QColor::fromRgbF(1, 0.7f, 0.3f);
const QColor WIN = QColor::fromRgbF(0.55f, 0.9f, 0.55f);
const QColor LOSS = QColor::fromRgbF(1, 0.6f, 0.55f);
constexpr int RECENT = 20;
constexpr int CELL_PX = 15;

QLabel *cell(const QString &text, QWidget *parent, const QColor &color = BODY, bool bold = false)
{
    auto *l = ScreenUtil::label(text, parent, color, CELL_PX, bold, Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLabel *section(const QString &text, QWidget *parent)
{
    auto *l = ScreenUtil::label(text, parent, GOLD, 18, true, Qt::AlignLeft | Qt::AlignVCenter);
    l->setContentsMargins(0, 8, 0, 2);
    return l;
}

// An id the database does not know, or any id while no database exists, is shown as it stands, so
// an old record still gets a readable cell; an empty id gives a dash.
QString character_name(const QString &id)
{
    const CharacterCard *c = CharacterDatabase::exists() ? CharacterDatabase::instance().get_character_by_id(id) : nullptr;
    return c ? c->name : id.isEmpty() ? QStringLiteral("—") : id;
}

QColor side_color(Faction f) { return UITheme::side_colors(f).light; }

// Free functions have no tr() of their own; HistoryPanel::tr keeps these words in the panel's
// translation context.
QString result_text(MatchHistory::Result r)
{
    switch (r) {
    case MatchHistory::Result::WON: return HistoryPanel::tr("胜");
    case MatchHistory::Result::LOST: return HistoryPanel::tr("负");
    case MatchHistory::Result::ABANDONED: break;
    }
    return HistoryPanel::tr("中途退出");
}

QColor result_color(MatchHistory::Result r)
{
    return r == MatchHistory::Result::WON ? WIN : r == MatchHistory::Result::LOST ? LOSS : DIM;
}

QGridLayout *grid_in(QWidget *table)
{
    auto *g = new QGridLayout(table);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(14);
    g->setVerticalSpacing(4);
    return g;
}

// Headings take row 0, which is why each table starts counting its data rows at 1.
void heading_row(QGridLayout *g, QWidget *parent, const QStringList &heads)
{
    for (qsizetype c = 0; c < heads.size(); ++c) g->addWidget(cell(heads[c], parent, DIM, true), 0, int(c));
}
}

HistoryPanel::HistoryPanel(QWidget *parent) : TitlePanelLayer(parent, 0.86, 0.88)
{
    QFrame *panel = panel_;
    auto *col = new QVBoxLayout(panel);
    col->setContentsMargins(20, 12, 20, 12);
    col->setSpacing(10);
    col->addWidget(ScreenUtil::label(tr("战绩"), panel, GOLD, 26, true));
    col->addWidget(TitlePanels::rule(panel));
    notice_ = ScreenUtil::label(QString(), panel, WARN, 16, false, Qt::AlignLeft | Qt::AlignVCenter);
    notice_->setObjectName(QStringLiteral("HistoryNotice"));
    notice_->setWordWrap(true);
    col->addWidget(notice_);
    scroll_ = TitlePanels::scroll_area(panel);
    col->addWidget(scroll_, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    clear_ = new StyledButton(tr("清空战绩"), panel);
    clear_->setObjectName(QStringLiteral("ClearHistory"));
    clear_->setMinimumSize(160, 40);
    connect(clear_, &StyledButton::clicked, this, &HistoryPanel::ask_clear);
    buttons->addWidget(clear_);
    buttons->addSpacing(20);
    auto *close = new StyledButton(tr("关闭"), panel);
    close->setObjectName(QStringLiteral("CloseHistory"));
    close->setMinimumSize(160, 40);
    connect(close, &StyledButton::clicked, this, &OverlayLayer::close_overlay);
    buttons->addWidget(close);
    buttons->addStretch(1);
    col->addLayout(buttons);

    // fill() writes to notice_, clear_ and scroll_, so it can run only after all three have been
    // made.
    loaded_ = MatchHistory::load();
    fill();
    set_content(panel);
    // The keyboard starts on the close button, not on the one that clears the history.
    close->setFocus(Qt::OtherFocusReason);
}

QString HistoryPanel::tally_text(const MatchHistory::Tally &t)
{
    // No matches gives a dash, not "0 / 0"; 3 won of 5 gives "胜 3 / 5 局".
    if (t.played == 0) return QStringLiteral("—");
    return tr("胜 %1 / %2 局").arg(t.won).arg(t.played);
}

QString HistoryPanel::decided_text(const MatchHistory::Entry &e)
{
    // The order of the tests matters. Without a winner nothing was decided; completed victory sets
    // come next, one per line; then a radio roll above 0. What is left over counts as the
    // government having held out.
    if (!e.winner) return QStringLiteral("—");
    if (!e.victory_sets.empty()) {
        QStringList sets;
        for (int s : e.victory_sets) sets << MatchEnd::combination_texts().value(s);
        return sets.join(QLatin1Char('\n'));
    }
    if (e.radio_roll > 0) return tr("广播电台骰 %1 点").arg(e.radio_roll);
    return tr("政府方守住");
}

void HistoryPanel::fill()
{
    const std::vector<MatchHistory::Entry> &entries = loaded_.book.entries;
    QStringList notes;
    // Both notes can apply at once, each on its own line; with neither, the notice is hidden and
    // takes no room in the column.
    if (!loaded_.book.set_aside.isEmpty())
        notes << tr("原战绩文件已损坏，已另存为 %1；新的记录从那时开始。").arg(loaded_.book.set_aside);
    if (!loaded_.problem.isEmpty()) notes << loaded_.problem;
    notice_->setText(notes.join(QLatin1Char('\n')));
    notice_->setVisible(!notes.isEmpty());
    // Clearing stays possible with no entries when a damaged file has been set aside.
    clear_->setEnabled(!entries.empty() || !loaded_.book.set_aside.isEmpty());

    auto *content = new QWidget;
    // A fixed width gives the word-wrapped labels a definite width to wrap at.
    content->setFixedWidth(panel_base_.width() - 50);
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    // The old table goes with the page that setWidget() replaces, and the empty case below builds
    // no new one, so the pointer must not outlive it.
    recent_ = nullptr;
    if (entries.empty()) {
        auto *none = ScreenUtil::label(tr("还没有对局记录。打完一局或中途离开一局后，这里会记下它。"), content,
                                       BODY, 18, false, Qt::AlignLeft | Qt::AlignTop);
        none->setObjectName(QStringLiteral("HistoryEmpty"));
        none->setWordWrap(true);
        v->addWidget(none);
        v->addStretch(1);
        scroll_->setWidget(content);
        return;
    }
    const MatchHistory::Stats st = MatchHistory::stats(entries, RECENT);

    // Losses are not read from a counter but are what remains of the total: 10 played, 6 won and 1
    // abandoned leave 3 lost.
    auto *summary = cell(tr("共 %1 局　胜 %2　负 %3　中途退出 %4　　当前连胜 %5　最长连胜 %6")
                             .arg(st.total.played)
                             .arg(st.total.won)
                             .arg(st.total.played - st.total.won - st.abandoned)
                             .arg(st.abandoned)
                             .arg(st.current_streak)
                             .arg(st.best_streak),
                         content, BODY, true);
    summary->setObjectName(QStringLiteral("HistorySummary"));
    summary->setWordWrap(true);
    v->addWidget(summary);

    // Side by computer strength.
    v->addWidget(section(tr("按阵营与电脑强度"), content));
    auto *sides = new QWidget(content);
    sides->setObjectName(QStringLiteral("SideStrengthTable"));
    QGridLayout *g = grid_in(sides);
    // The empty first heading stands over the column that names the player's side.
    QStringList heads{QString()};
    for (AIStrength s : ALL_STRENGTHS) heads << tr("电脑%1").arg(ai_strength_name(s));
    heading_row(g, sides, heads);
    int row = 1;
    for (Faction f : {Faction::GOVERNMENT, Faction::COUP}) {
        g->addWidget(cell(tr("你执%1").arg(faction_display_name(f)), sides, side_color(f), true), row, 0);
        int c = 1;
        for (AIStrength s : ALL_STRENGTHS) {
            // A pairing never played has no entry in the map; an empty tally stands in for it and
            // shows as a dash.
            const auto it = st.by_side_strength.find({f, s});
            g->addWidget(cell(tally_text(it == st.by_side_strength.end() ? MatchHistory::Tally{} : it->second), sides),
                         row, c++);
        }
        ++row;
    }
    // The index is one past the last heading, an empty column that takes the spare width and keeps
    // the real ones packed to the left.
    g->setColumnStretch(int(heads.size()), 1);
    v->addWidget(sides);

    // By the player's character, the most played first.
    v->addWidget(section(tr("按角色"), content));
    auto *chars = new QWidget(content);
    chars->setObjectName(QStringLiteral("CharacterTable"));
    g = grid_in(chars);
    heading_row(g, chars, {tr("你的角色"), tr("阵营"), tr("战绩"), tr("胜率")});
    // The tallies are copied into a vector because a map cannot be sorted by value; the stable
    // sort leaves characters with equal counts in the map's order.
    std::vector<std::pair<QString, MatchHistory::Tally>> by_char(st.by_character.begin(), st.by_character.end());
    std::stable_sort(by_char.begin(), by_char.end(),
                     [](const auto &a, const auto &b) { return a.second.played > b.second.played; });
    row = 1;
    for (const auto &[id, t] : by_char) {
        // The side comes from the first entry with this character, so the table takes a character
        // to belong to one side. Each id in by_character has to occur in entries, or there is
        // nothing to find.
        const auto side = std::find_if(entries.begin(), entries.end(), [&](const auto &e) { return e.character == id; })->side;
        g->addWidget(cell(character_name(id), chars), row, 0);
        g->addWidget(cell(faction_display_name(side), chars, side_color(side)), row, 1);
        g->addWidget(cell(tally_text(t), chars), row, 2);
        // 100.0 makes the division a floating-point one: 2 won of 3 gives 66.67, shown as "67%".
        // It needs played to be at least 1.
        g->addWidget(cell(QStringLiteral("%1%").arg(100.0 * t.won / t.played, 0, 'f', 0), chars), row, 3);
        ++row;
    }
    g->setColumnStretch(4, 1);
    v->addWidget(chars);

    // The last matches, newest first.
    v->addWidget(section(tr("最近 %n 局", nullptr, int(st.recent.size())), content));
    recent_ = new QWidget(content);
    recent_->setObjectName(QStringLiteral("RecentTable"));
    g = grid_in(recent_);
    heading_row(g, recent_,
                {tr("日期"), tr("阵营"), tr("你的角色"), tr("对手"),
                 tr("电脑"), tr("规则"), tr("结果"), tr("决定于"),
                 tr("回合"), tr("提示")});
    row = 1;
    for (const MatchHistory::Entry &e : st.recent) {
        int c = 0;
        // Dates are turned into the player's local time for display only.
        g->addWidget(cell(e.date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), recent_), row, c++);
        g->addWidget(cell(faction_display_name(e.side), recent_, side_color(e.side)), row, c++);
        g->addWidget(cell(character_name(e.character), recent_), row, c++);
        g->addWidget(cell(character_name(e.opponent), recent_), row, c++);
        g->addWidget(cell(ai_strength_name(e.strength), recent_), row, c++);
        g->addWidget(cell(e.classic ? tr("经典") : tr("完整"), recent_), row, c++);
        g->addWidget(cell(result_text(e.result), recent_, result_color(e.result), true), row, c++);
        QLabel *decided = cell(decided_text(e), recent_);
        decided->setWordWrap(true);
        g->addWidget(decided, row, c++);
        g->addWidget(cell(QString::number(e.rounds), recent_), row, c++);
        g->addWidget(cell(QString::number(e.hints), recent_), row, c++);
        ++row;
    }
    // Column 7 is the wrapped "决定于" text, counted from 0; it gets the spare width because its
    // lines can be the longest.
    g->setColumnStretch(7, 1);
    v->addWidget(recent_);
    v->addStretch(1);
    // The scroll area takes ownership of the new page and deletes the one it held.
    scroll_->setWidget(content);
}

void HistoryPanel::ask_clear()
{
    // The count is captured by value, so the question keeps its number whatever happens to
    // loaded_. It can be 0 when only a set-aside file is left.
    const int n = int(loaded_.book.entries.size());
    auto *ask = new ConfirmDialog(
        parentWidget(), [] { return tr("清空全部战绩？"); }, [n] { return tr("%n 局的记录将被删除，无法恢复。", nullptr, n); },
        [] { return tr("清空"); });
    // Loading again after clear() makes the page show what is really stored, even if clearing
    // failed. The failure message is added only when the load reported no problem of its own, so
    // that one is not overwritten.
    connect(ask, &ConfirmDialog::accepted, this, [this] {
        const bool ok = MatchHistory::clear();
        loaded_ = MatchHistory::load();
        if (!ok && loaded_.problem.isEmpty()) loaded_.problem = tr("战绩无法清空：文件无法写入。");
        fill();
    });
}

void HistoryPanel::keyPressEvent(QKeyEvent *e)
{
    // Scrolling keys are offered to the page first; a key it does not use goes on to the base
    // layer.
    if (!TitlePanels::scroll_key(scroll_, e->key())) TitlePanelLayer::keyPressEvent(e);
}
