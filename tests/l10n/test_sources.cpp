#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include "test_registry.h"

// The sources and the translation files, read as text: every Chinese text
// of src/ reaches the player through the translation system, and every
// translation is complete and says the same figures as its source.
namespace {
const QString SOURCE_DIR = QStringLiteral(VALDMORA_SOURCE_DIR);

// Files, or folders and prefixes of files, whose texts have not moved into
// the translation system yet (by prefix, so a file moved within them stays).
const QStringList PENDING = {
};
// Files whose texts reach only the log (why a save is refused) or the
// terminal before any window or setting exists (the command line, as its
// manual page, in Chinese).
const QStringList LOG_ONLY = {
    QStringLiteral("src/app/command_line.cpp"),
    QStringLiteral("src/match/save_games_reach.cpp"),
    QStringLiteral("src/match/save_games_record.cpp"),
};
bool is_pending(const QString &file)
{
    return std::any_of(PENDING.begin(), PENDING.end(), [&](const QString &p) { return file.startsWith(p); });
}

bool is_cjk(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF);
}
bool has_cjk(const QString &s) { return std::any_of(s.begin(), s.end(), is_cjk); }

// One string literal of a source: where it starts, its text (escapes
// undone), the calls it sits in (innermost first) and the rest of its line.
struct Literal {
    int line;
    QString text;
    QStringList calls;
    bool marked; // "// not translated" on its line: a name shown in its own language
};

QString unescape(const QString &raw)
{
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != QLatin1Char('\\') || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const QChar n = raw[++i];
        if (n == QLatin1Char('n')) out += QLatin1Char('\n');
        else if (n == QLatin1Char('t')) out += QLatin1Char('\t');
        else out += n; // \" \\ \'
    }
    return out;
}

// A small C++ reader: comments skipped, literals collected with the chain of
// open calls around them; adjacent literals ("a" "b") are one.
QList<Literal> literals_of(const QString &src)
{
    QList<Literal> found;
    struct Open {
        QString name;
    };
    QList<Open> stack;
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = src.size();
    auto ident_before = [&](qsizetype at) {
        qsizetype e = at;
        while (e > 0 && src[e - 1].isSpace()) --e;
        qsizetype b = e;
        while (b > 0 && (src[b - 1].isLetterOrNumber() || src[b - 1] == QLatin1Char('_') || src[b - 1] == QLatin1Char(':')))
            --b;
        return src.mid(b, e - b);
    };
    bool last_was_literal = false;
    while (i < n) {
        const QChar c = src[i];
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && src[i + 1] == QLatin1Char('/')) {
            while (i < n && src[i] != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && src[i + 1] == QLatin1Char('*')) {
            i += 2;
            while (i + 1 < n && !(src[i] == QLatin1Char('*') && src[i + 1] == QLatin1Char('/'))) {
                if (src[i] == QLatin1Char('\n')) ++line;
                ++i;
            }
            i += 2;
            continue;
        }
        if (c == QLatin1Char('\'')) { // a character literal: skipped whole
            ++i;
            while (i < n && src[i] != QLatin1Char('\'')) i += src[i] == QLatin1Char('\\') ? 2 : 1;
            ++i;
            last_was_literal = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            const qsizetype start = ++i;
            while (i < n && src[i] != QLatin1Char('"')) i += src[i] == QLatin1Char('\\') ? 2 : 1;
            const QString text = unescape(src.mid(start, i - start));
            ++i;
            const qsizetype eol = src.indexOf(QLatin1Char('\n'), i);
            const qsizetype bol = src.lastIndexOf(QLatin1Char('\n'), start) + 1;
            const QString whole_line = src.mid(bol, (eol < 0 ? n : eol) - bol);
            // A name in its own language, or a continuation line of the log.
            static const QRegularExpression log_stream(QStringLiteral("\\bq(Info|Warning|Debug|Critical)\\(\\)"));
            const bool marked = src.mid(i, (eol < 0 ? n : eol) - i).contains(QLatin1String("// not translated")) ||
                                log_stream.match(whole_line).hasMatch();
            if (last_was_literal && !found.isEmpty()) {
                found.last().text += text;
                found.last().marked = found.last().marked || marked;
            } else {
                QStringList calls;
                for (qsizetype k = stack.size() - 1; k >= 0; --k) calls << stack[k].name;
                found.append({line, text, calls, marked});
            }
            last_was_literal = true;
            continue;
        }
        if (!c.isSpace()) last_was_literal = false;
        if (c == QLatin1Char('(')) stack.append({ident_before(i)});
        else if (c == QLatin1Char(')') && !stack.isEmpty()) stack.removeLast();
        else if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}')) stack.clear();
        ++i;
    }
    return found;
}

// The calls through which a text is translated, or marked for translation.
bool is_translating(const QString &call)
{
    static const QRegularExpression re(
        QStringLiteral("(^|::)(tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TRANSLATE_NOOP3|QT_TR_N_NOOP|"
                       "QT_TRANSLATE_N_NOOP)$"));
    return re.match(call).hasMatch();
}
// Lines of the log are for whoever reads standard error, not the player.
bool is_log(const QString &call) { return call.startsWith(QLatin1String("Log::")); }

// Calls that put their text on the screen or give it to a screen reader.
bool is_visible_sink(const QString &call)
{
    static const QRegularExpression re(QStringLiteral(
        "(^|::)(setText|setPlainText|setHtml|setToolTip|setStatusTip|setWhatsThis|setAccessibleName|"
        "setAccessibleDescription|setWindowTitle|setPlaceholderText|setTitle|addItem|addItems|setItemText|setTabText|"
        "QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|QAction|QMessageBox|StyledButton|HudButton|RichLabel|"
        "Toast|ConfirmDialog|InfoPanel|make_label|label|set_spaced_text|set_line|show_message|show_toast|say|_say|"
        "announce|add_row|option|choice|make_choice)$"));
    return re.match(call).hasMatch();
}
// What passes a text on unchanged: the literal's own wrappers and .arg().
bool is_wrapper(const QString &call)
{
    static const QRegularExpression re(
        QStringLiteral("^(QStringLiteral|QLatin1String|QLatin1StringView|QString|QStringView|QString::fromUtf8|"
                       "QString::fromLatin1|fromUtf8|fromLatin1|arg)$"));
    return re.match(call).hasMatch();
}

// Texts that are no words of any language, though they hold letters: the
// game's name, which is the same everywhere.
const QStringList NOT_WORDS = {
    QStringLiteral("Valdmora"),
    QStringLiteral("VALDMORA"),
};

// A literal's English words, markup and numbered arguments left out: tags
// (<span style=...>), BBCode ([color=#...]), entities and %1, %n.
QStringList english_words(const QString &text)
{
    static const QRegularExpression markup(
        QStringLiteral("<[^>]*>|\\[/?[a-z]+(=[^\\]]*)?\\]|&[a-z]+;|%L?\\d+|%n|#[0-9a-fA-F]{3,8}"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QString bare = text;
    bare.replace(markup, QStringLiteral(" "));
    QStringList words;
    for (auto it = word.globalMatch(bare); it.hasNext();) words << it.next().captured(0);
    return words;
}

// The literal's words, when it reaches the screen without tr(): its innermost
// call past the wrappers shows it. Empty when it is none of that.
QString untranslated_english(const Literal &l)
{
    if (l.marked || NOT_WORDS.contains(l.text)) return QString();
    if (english_words(l.text).isEmpty()) return QString();
    for (const QString &call : l.calls) {
        if (is_translating(call) || is_log(call)) return QString();
        if (is_wrapper(call)) continue;
        return is_visible_sink(call) ? l.text : QString();
    }
    return QString();
}

QStringList source_files()
{
    QStringList files;
    QDirIterator it(SOURCE_DIR + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next().mid(SOURCE_DIR.size() + 1);
    files.sort();
    return files;
}

QString read(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

struct Message {
    QString context, source, translation, type;
    bool numerus = false;
    QStringList forms;
};

QList<Message> messages_of(const QString &ts_file)
{
    QList<Message> out;
    QFile f(ts_file);
    if (!f.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) context = xml.readElementText();
        else if (name == QLatin1String("message")) {
            m = Message{context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
        } else if (name == QLatin1String("source")) m.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!m.numerus) {
                m.translation = xml.readElementText();
                out.append(m);
            } else {
                // Read the forms up to </translation>.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        m.forms << xml.readElementText();
                }
                out.append(m);
            }
        }
    }
    return out;
}

QStringList ts_files()
{
    QStringList files;
    QDirIterator it(SOURCE_DIR + QStringLiteral("/translations"), {QStringLiteral("valdmora_*.ts")}, QDir::Files);
    while (it.hasNext()) files << it.next();
    files.sort();
    return files;
}

QSet<QString> placeholders(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("%(\\d+|n)"));
    QSet<QString> out;
    for (auto it = re.globalMatch(s); it.hasNext();) out.insert(it.next().captured(0));
    return out;
}
}

class TestSources : public QObject {
    Q_OBJECT
private slots:
    // A Chinese literal of src/ outside tr(), translate() or QT_TRANSLATE_NOOP
    // and outside a log line is a text the translation never reaches.
    void every_chinese_text_is_translatable_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &f : source_files()) QTest::newRow(qPrintable(f)) << f;
    }
    void every_chinese_text_is_translatable()
    {
        QFETCH(QString, file);
        if (is_pending(file)) QSKIP("texts not moved into the translation system yet");
        if (LOG_ONLY.contains(file)) QSKIP("its texts go to the log only");
        QStringList bare;
        for (const Literal &l : literals_of(read(SOURCE_DIR + QLatin1Char('/') + file))) {
            if (!has_cjk(l.text) || l.marked) continue;
            if (!l.calls.isEmpty() && is_translating(l.calls.first())) continue;
            if (std::any_of(l.calls.begin(), l.calls.end(), is_log)) continue;
            bare << QStringLiteral("%1:%2: \"%3\"").arg(file).arg(l.line).arg(l.text.left(40));
        }
        if (!bare.isEmpty()) QFAIL(qPrintable(QStringLiteral("texts outside tr():\n") + bare.join(QLatin1Char('\n'))));
    }

    // An English literal given to what shows it (setText, a label, a button,
    // a tooltip, an accessible name ...) without tr() is a text a Chinese game
    // would show in English. First the reader itself, on small sources.
    void english_text_on_screen_is_caught_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("caught");
        QTest::newRow("setText of a literal") << "l->setText(QStringLiteral(\"Continue\"));" << true;
        QTest::newRow("a label made with words") << "auto *l = new QLabel(QString(\"Score\"), this);" << true;
        QTest::newRow("the game's own label helper") << "make_label(QStringLiteral(\"Round %1\").arg(r), 18, c, p);" << true;
        QTest::newRow("a tooltip, one word in markup")
            << "b->setToolTip(QStringLiteral(\"<b>%1</b> points\").arg(n));" << true;
        QTest::newRow("an argument of a shown text") << "l->setText(tr(\"%1 进攻\").arg(QStringLiteral(\"AI\")));" << true;
        QTest::newRow("an accessible name") << "w->setAccessibleName(QLatin1String(\"map\"));" << true;
        QTest::newRow("through tr()") << "l->setText(tr(\"Continue\"));" << false;
        QTest::newRow("through translate()")
            << "l->setText(QCoreApplication::translate(\"X\", \"Continue\"));" << false;
        QTest::newRow("an object name") << "l->setObjectName(QStringLiteral(\"ConfirmQuestion\"));" << false;
        QTest::newRow("a settings key") << "s.value(QStringLiteral(\"display/language\"));" << false;
        QTest::newRow("markup and arguments only")
            << "l->setText(QStringLiteral(\"<span style=\\\"font-size:%1px\\\">%2</span>\"));" << false;
        QTest::newRow("BBCode and a colour") << "l->setText(QStringLiteral(\"[color=#ffd600]%1[/color]\"));" << false;
        QTest::newRow("signs") << "b->setText(QStringLiteral(\" + \"));" << false;
        QTest::newRow("the game's name") << "l->setText(QStringLiteral(\"Valdmora\"));" << false;
        QTest::newRow("marked on its line") << "b->setText(QStringLiteral(\"English\")); // not translated: its name"
                                            << false;
        QTest::newRow("a log line") << "Log::info(QStringLiteral(\"UI\"), QStringLiteral(\"ready\"));" << false;
    }
    void english_text_on_screen_is_caught()
    {
        QFETCH(QString, source);
        QFETCH(bool, caught);
        const QList<Literal> all = literals_of(source);
        const bool found = std::any_of(all.begin(), all.end(),
                                       [](const Literal &l) { return !untranslated_english(l).isEmpty(); });
        QCOMPARE(found, caught);
    }

    // Then every source of src/.
    void no_english_text_on_screen_without_tr_data() { every_chinese_text_is_translatable_data(); }
    void no_english_text_on_screen_without_tr()
    {
        QFETCH(QString, file);
        QStringList bare;
        for (const Literal &l : literals_of(read(SOURCE_DIR + QLatin1Char('/') + file)))
            if (const QString t = untranslated_english(l); !t.isEmpty())
                bare << QStringLiteral("%1:%2: \"%3\"").arg(file).arg(l.line).arg(t.left(40));
        if (!bare.isEmpty())
            QFAIL(qPrintable(QStringLiteral("English shown without tr() (mark a name with // not translated):\n") +
                             bare.join(QLatin1Char('\n'))));
    }

    // Every text the sources mark is in every translation file: a new text
    // needs `--target update_translations` and its translation.
    void every_marked_text_is_in_the_translations()
    {
        QSet<QString> marked;
        for (const QString &file : source_files())
            for (const Literal &l : literals_of(read(SOURCE_DIR + QLatin1Char('/') + file)))
                if (has_cjk(l.text) && !l.calls.isEmpty() && is_translating(l.calls.first())) marked.insert(l.text);
        QVERIFY(!marked.isEmpty());
        const QStringList files = ts_files();
        QVERIFY(!files.isEmpty());
        for (const QString &ts : files) {
            QSet<QString> have;
            for (const Message &m : messages_of(ts)) have.insert(m.source);
            QStringList missing;
            for (const QString &s : marked)
                if (!have.contains(s)) missing << s.left(40);
            missing.sort();
            QVERIFY2(missing.isEmpty(), qPrintable(ts + QStringLiteral(" lacks:\n") + missing.join(QLatin1Char('\n'))));
        }
    }

    // No unfinished or dropped entry, no Chinese left in a translation, and
    // the same numbered arguments as the source, so nothing is lost or shown raw.
    void translations_are_complete_data()
    {
        QTest::addColumn<QString>("ts");
        for (const QString &f : ts_files()) QTest::newRow(qPrintable(QFileInfo(f).fileName())) << f;
    }
    void translations_are_complete()
    {
        QFETCH(QString, ts);
        const QList<Message> all = messages_of(ts);
        QVERIFY(!all.isEmpty());
        QStringList faults;
        for (const Message &m : all) {
            const QString where = m.context + QStringLiteral(": ") + m.source.left(30);
            if (!m.type.isEmpty()) faults << where + QStringLiteral(" [") + m.type + QLatin1Char(']');
            const QStringList texts = m.numerus ? m.forms : QStringList{m.translation};
            for (const QString &t : texts) {
                if (t.trimmed().isEmpty()) faults << where + QStringLiteral(" [empty]");
                if (has_cjk(t) && !ts.endsWith(QLatin1String("_zh.ts"))) faults << where + QStringLiteral(" [Chinese]");
                QSet<QString> said = placeholders(t), asked = placeholders(m.source);
                if (m.numerus) { // "one unit" may leave the count out
                    said.remove(QStringLiteral("%n"));
                    asked.remove(QStringLiteral("%n"));
                }
                if (said != asked) faults << where + QStringLiteral(" [arguments differ]");
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};
VALDMORA_TEST(TestSources)
#include "test_sources.moc"
