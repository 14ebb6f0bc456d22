#include "base/qt/access_letters.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QSet>

namespace korvald {
namespace {

// A letter as the user tells it from the others: case does not count, as it does not for the
// keys, and a Cyrillic capital that looks like a Latin one counts as that one.
int KeyOf(QChar letter) {
    static const QHash<char16_t, char16_t> latin = {
        {u'А', u'A'}, {u'В', u'B'}, {u'Е', u'E'}, {u'К', u'K'}, {u'М', u'M'}, {u'Н', u'H'},
        {u'О', u'O'}, {u'Р', u'P'}, {u'С', u'C'}, {u'Т', u'T'}, {u'У', u'Y'}, {u'Х', u'X'}};
    const char16_t upper = letter.toUpper().unicode();
    return latin.value(upper, upper);
}

// The caption's access letter, as KeyOf tells it; 0 for none.
int AccessKey(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : KeyOf(QChar(mnemonic[0].key()));
}

// A caption that takes an access letter: a button's, or a label's that names a field; with the
// places in it of the letters it may take, the preferred first.
struct TCaption {
    QWidget* Control = nullptr;
    QString Text;
    QList<qsizetype> Places;
};

TCaption CaptionOf(QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return {control, button->text(), {}};
    if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
        return {control, label->text(), {}};
    return {};
}

// The letters not taken beforehand: those that start a word, then the others, each in turn.
QList<qsizetype> Places(const QString& text, const QSet<int>& taken) {
    QList<qsizetype> starts;
    QList<qsizetype> inner;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].isLetterOrNumber() && !taken.contains(KeyOf(text[i])))
            (i == 0 || !text[i - 1].isLetterOrNumber() ? starts : inner) << i;
    return starts + inner;
}

// Which caption holds which letter. A caption takes its first free letter; when all of its
// letters are held, one holder after another gives its letter up for another one of its own
// (an augmenting path), so that as many captions as can have one get a letter.
class TLetters {
public:
    explicit TLetters(const QList<TCaption>& captions)
        : Captions(captions), At(captions.size(), -1) {}

    void Give(int caption) {
        const TCaption& own = Captions[caption];
        for (const qsizetype at : own.Places)
            if (const int key = KeyOf(own.Text[at]); !Holder.contains(key)) {
                Take(caption, at);
                return;
            }
        QSet<int> tried;
        Move(caption, tried);
    }

    // Where the caption's mark goes; -1 for none.
    qsizetype Place(int caption) const { return At[caption]; }

private:
    const QList<TCaption>& Captions;
    QList<qsizetype> At;
    QHash<int, int> Holder; // key -> caption

    void Take(int caption, qsizetype at) {
        At[caption] = at;
        Holder.insert(KeyOf(Captions[caption].Text[at]), caption);
    }

    bool Move(int caption, QSet<int>& tried) {
        const TCaption& own = Captions[caption];
        for (const qsizetype at : own.Places) {
            const int key = KeyOf(own.Text[at]);
            if (tried.contains(key))
                continue;
            tried.insert(key);
            const auto holder = Holder.constFind(key);
            if (holder == Holder.constEnd() || Move(*holder, tried)) {
                Take(caption, at);
                return true;
            }
        }
        return false;
    }
};

void SetCaption(QWidget* control, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else
        static_cast<QLabel*>(control)->setText(text);
}

} // namespace

QLabel* FieldLabel(const QString& text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

void AddAccessLetters(QWidget* window, QWidget* around) {
    QSet<int> taken;
    if (around)
        for (const QMenuBar* bar : around->findChildren<QMenuBar*>())
            for (const QAction* menu : bar->actions())
                if (const int key = AccessKey(menu->text()))
                    taken.insert(key);
    QList<TCaption> captions;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (TCaption caption = CaptionOf(control); caption.Control && !caption.Text.isEmpty()) {
            if (const int key = AccessKey(caption.Text))
                taken.insert(key);
            else
                captions << caption;
        }
    for (TCaption& caption : captions)
        caption.Places = Places(caption.Text, taken);
    TLetters letters(captions);
    for (int i = 0; i < captions.size(); ++i)
        letters.Give(i);
    for (int i = 0; i < captions.size(); ++i)
        if (const qsizetype at = letters.Place(i); at >= 0)
            SetCaption(captions[i].Control, QString(captions[i].Text).insert(at, QLatin1Char('&')));
}

} // namespace korvald
