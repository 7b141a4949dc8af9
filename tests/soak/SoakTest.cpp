// The real window, offscreen, through a million refresh ticks with the user's
// input changing between them: typing and pasting long text and characters
// the display does not show as themselves, typing nonsense into the selectors, switching
// pages and clicking everywhere. After every tick the outputs are checked
// against what the inputs demand, and the resident memory must stay flat.
//
// The input comes from a fixed seed, so a failure reproduces; the failing
// tick and step are in the message.

#include "core/Cp1251.h"
#include "core/LcdTextEncoder.h"
#include "core/Utf8.h"
#include "platform/qt/NativeWidget.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

using platform::qt::MadeWidget;

namespace {

// AddressSanitizer keeps freed blocks in quarantine (up to 256 MB) and pads
// every allocation, so resident memory under it says nothing about leaks; there
// LeakSanitizer judges them at exit instead, and the flat-memory check is left
// to the ordinary build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ResidentMemoryMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ResidentMemoryMeaningful = false;
#else
constexpr bool ResidentMemoryMeaningful = true;
#endif
#else
constexpr bool ResidentMemoryMeaningful = true;
#endif

// The million ticks are for the flat-memory check. Under AddressSanitizer,
// which cannot judge that, a quarter of them walks the same paths for its
// own checks and keeps the run within the CI budget.
constexpr long TickCount = ResidentMemoryMeaningful ? 1'000'000 : 250'000;
// One input event every this many ticks: dense enough for tens of
// thousands of events.
constexpr long TicksPerEvent = 10;
constexpr long RssSampleEvery = 100'000;
constexpr long WarmUpTicks = 200'000;
constexpr long AllowedGrowthKb = 4 * 1024;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// The segments as the picture has them, by slot; a point strictly inside one
// toggles it.
struct Rect {
    int left, top, right, bottom;
    bool Inside(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};
// clang-format off
constexpr std::array<Rect, 8> Segments{{{26, 12, 81, 29},
                                        {26, 92, 81, 109},
                                        {26, 172, 81, 189},
                                        {4, 28, 21, 93},
                                        {86, 28, 103, 93},
                                        {4, 108, 21, 173},
                                        {86, 108, 103, 173},
                                        {108, 172, 125, 189}}};
// clang-format on

// The codes of the 30 extra glyphs, row by row.
constexpr std::array<std::uint8_t, 30> GlyphCodes{
    0x7B, 0x7C, 0x7D, 0x7E, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCE, 0xCF, 0xD1, 0xD2, 0xD3, 0xD6,
    0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xE8, 0xE9, 0xED, 0xEE, 0xEF, 0xF4, 0xFF};

std::optional<int> GlyphCellAt(int x, int y) {
    if (x <= 0 || y <= 0 || x >= 114 || y >= 125 || x % 19 == 0 || y % 25 == 0)
        return std::nullopt;
    return (y / 25) * 6 + x / 19;
}

std::size_t CodePoints(const std::string& utf8) {
    std::size_t count = 0, position = 0;
    while (position < utf8.size()) {
        if (!core::utf8::DecodeNext(utf8, position))
            return SIZE_MAX; // the model must always be valid UTF-8
        ++count;
    }
    return count;
}

// Space to z, the 66 Russian letters, and the quotes and № the character
// generator has glyphs of: all the display shows as themselves.
bool OnlyShownAsThemselves(const std::string& utf8) {
    constexpr std::u32string_view Signs = U"«»„“”№";
    std::size_t position = 0;
    while (position < utf8.size()) {
        const std::optional<char32_t> c = core::utf8::DecodeNext(utf8, position);
        if (!c || !((*c >= U' ' && *c <= U'z') || (*c >= U'А' && *c <= U'я') || *c == U'Ё' ||
                    *c == U'ё' || Signs.find(*c) != std::u32string_view::npos))
            return false;
    }
    return true;
}

std::string Hex(unsigned value) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

using GlyphRows = std::array<std::uint8_t, 8>;

// A glyph's rows as the C initialiser list the glyph page shows.
std::string RowList(const GlyphRows& rows) {
    std::string list = "{";
    for (std::size_t i = 0; i < rows.size(); ++i)
        list += (i ? ", 0x" : "0x") + Hex(rows[i]);
    return list + "}";
}

class Soak {
public:
    Soak() : rng_(20240521u) {}

    void Run() {
        // The checks model the state from the program's start, also on a repeated run.
        ResetUnit1State();
        Form1 = new TForm1(nullptr);
        // Every tick here is one of ours, so that the run is the same each time.
        Form1->Timer1->SetEnabled(false);
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitFor([] { return Form1->Image1->HasPicture(); }, 5000));
        tabs_ = static_cast<QTabWidget*>(MadeWidget(Form1->PageControl1));
        entry_ = static_cast<QLineEdit*>(MadeWidget(Form1->LabeledEdit3));
        selectors_ = {Form1->ComboBox1, Form1->ComboBox2, Form1->ComboBox3,
                      Form1->ComboBox4, Form1->ComboBox5, Form1->ComboBox6,
                      Form1->ComboBox7, Form1->ComboBox8, Form1->ComboBox9};

        QElapsedTimer clock;
        clock.start();
        std::vector<long> rss;
        for (tick_ = 1; tick_ <= TickCount; ++tick_) {
            if (tick_ % TicksPerEvent == 0) {
                Event();
                QCoreApplication::processEvents(); // paint, as the message loop would between ticks
                if (::testing::Test::HasFatalFailure())
                    return;
            }
            Form1->Timer1->Tick();
            CheckAfterTick();
            if (::testing::Test::HasFailure())
                return;
            if (tick_ % RssSampleEvery == 0) {
                rss.push_back(ResidentKb());
                std::printf("tick %7ld: VmRSS %6ld kB, %5.1f s, %ld events\n", tick_, rss.back(),
                            clock.elapsed() / 1000.0, events_);
                std::fflush(stdout);
            }
        }
        std::printf(
            "visits: page 0 %ld ticks, page 1 %ld, page 2 %ld, page 3 %ld; longest entry %zu "
            "characters; %ld segment toggles, %ld glyph choices, %ld dot toggles\n",
            pageTicks_[0], pageTicks_[1], pageTicks_[2], pageTicks_[3], longestEntry_, toggles_,
            glyphChoices_, dotToggles_);
        // Every kind of state was reached, or the run proved less than it claims.
        EXPECT_GT(pageTicks_[0], TickCount / 10);
        EXPECT_GT(pageTicks_[1], TickCount / 10);
        EXPECT_GT(toggles_, 100);
        EXPECT_GT(glyphChoices_, 100);
        EXPECT_GT(pageTicks_[3], TickCount / 10);
        EXPECT_GT(dotToggles_, 100);
        EXPECT_EQ(longestEntry_, 40u);

        const std::size_t warm = WarmUpTicks / RssSampleEvery - 1;
        ASSERT_GT(rss.size(), warm);
        long highest = rss[warm];
        for (std::size_t i = warm; i < rss.size(); ++i)
            highest = std::max(highest, rss[i]);
        ::testing::Test::RecordProperty("VmRSSAfterWarmUpKb", static_cast<int>(rss[warm]));
        ::testing::Test::RecordProperty("VmRSSHighestKb", static_cast<int>(highest));
        std::printf("VmRSS after warm-up %ld kB, highest after it %ld kB, growth %ld kB\n",
                    rss[warm], highest, highest - rss[warm]);
        if (ResidentMemoryMeaningful)
            EXPECT_LE(highest - rss[warm], AllowedGrowthKb) << "resident memory grew after warm-up";
        else
            std::printf("(not judged under AddressSanitizer)\n");

        delete Form1;
        Form1 = nullptr;
    }

private:
    unsigned Next(unsigned n) { return static_cast<unsigned>(rng_() % n); }
    int Between(int low, int high) {
        return low + static_cast<int>(Next(static_cast<unsigned>(high - low + 1)));
    }

    // Text a user might type or paste: Latin, Russian, other Windows-1251
    // characters, characters that Windows-1251 lacks (a surrogate pair among
    // them), braces and control codes, line breaks included.
    QString RandomText(int length) {
        // clang-format off
        static const QString Pieces[] = {
            "a", "Z", "7", " ", ",", "!", "(", ")", "Д", "д", "Ё", "ё", "Я", "щ", "Ъ", "ы",
            "№", "€", "«", "»", "—", "\u00A0", "é", "ß", "Ω", "日", "✓", "😀", "\u0301", "\t", "Ж", "ф",
            "{", "~", "°", "\n", "\r\n", "\x7F",
        };
        // clang-format on
        QString text;
        while (text.size() < length) {
            const unsigned pick = Next(std::size(Pieces) + 8);
            // Mostly plain Russian and Latin letters, as in real use.
            if (pick >= std::size(Pieces))
                text += pick % 2 ? QChar(0x0410 + Next(64)) : QChar('a' + Next(26));
            else
                text += Pieces[pick];
        }
        return text;
    }

    // A key per character, carrying its text, as a keyboard with that letter
    // delivers it. QTest::keyClicks knows only Latin-1 keys.
    static void Type(QWidget* widget, const QString& text) {
        for (char32_t codePoint : text.toUcs4()) {
            const QString character = QString::fromUcs4(&codePoint, 1);
            const Qt::Key key = codePoint < 0x80 && QChar(codePoint).isLetterOrNumber()
                                    ? static_cast<Qt::Key>(QChar(codePoint).toUpper().unicode())
                                    : Qt::Key_unknown;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, character);
            QApplication::sendEvent(widget, &release);
        }
    }

    void ClickAt(QWidget* widget, QPoint p, bool dbl = false) {
        QCursor::setPos(widget->mapToGlobal(p));
        if (!dbl) {
            QTest::mouseClick(widget, Qt::LeftButton, {}, p);
            return;
        }
        // What a real double-click delivers: press, release, double-click, release.
        QTest::mousePress(widget, Qt::LeftButton, {}, p);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, p);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, p);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, p);
    }

    void Event() {
        ++events_;
        switch (Next(13)) {
        case 0:
        case 1: { // type into the entry, sometimes over a selection
            if (Next(3) == 0)
                entry_->selectAll();
            Type(entry_, RandomText(Between(1, 60)));
            break;
        }
        case 2: { // paste long text
            QGuiApplication::clipboard()->setText(RandomText(Between(20, 120)));
            if (Next(2) == 0)
                entry_->selectAll();
            QTest::keySequence(entry_, QKeySequence::Paste);
            break;
        }
        case 3: { // delete some of the entry
            const int count = Between(1, 45);
            for (int i = 0; i < count; ++i)
                QTest::keyClick(entry_, Next(2) ? Qt::Key_Backspace : Qt::Key_Left);
            break;
        }
        case 4: { // type a value into a selector
            static const char* const Values[] = {"9",  "-1", "abc", "0",  "1",  "2",  "3",
                                                 "4",  "5",  "6",   "7",  "12", "16", "20",
                                                 "24", "40", "8",   "99", "",   " "};
            QComboBox* combo = static_cast<QComboBox*>(MadeWidget(selectors_[Next(9)]));
            if (Next(2) == 0)
                combo->lineEdit()->selectAll();
            if (Next(4) == 0)
                QTest::keyClick(combo, Qt::Key_Backspace);
            Type(combo, Values[Next(std::size(Values))]);
            break;
        }
        case 5: { // switch pages by their tabs
            QTabBar* bar = tabs_->tabBar();
            const int page = static_cast<int>(Next(4));
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
            ASSERT_EQ(Form1->PageControl1->TabIndex(), page) << "tick " << tick_;
            break;
        }
        case 6:
        case 7: { // click the digit, or near it, or outside it
            if (tabs_->currentIndex() != 0)
                break;
            const QPoint p(Between(-10, 140), Between(-10, 205));
            const auto before = SegmentState;
            ClickAt(MadeWidget(Form1->Image1), p, Next(8) == 0);
            auto expected = before;
            const bool onPicture = p.x() >= 0 && p.y() >= 0 && p.x() < 129 && p.y() < 193;
            for (std::size_t slot = 0; slot < 8; ++slot)
                if (onPicture && Segments[slot].Inside(p.x(), p.y())) {
                    expected[slot] = expected[slot] ? 0 : 1;
                    ++toggles_;
                }
            ASSERT_EQ(SegmentState, expected)
                << "tick " << tick_ << ", click at " << p.x() << "," << p.y();
            CheckDigitPicture();
            break;
        }
        case 8:
        case 9: { // click the glyph picture, or near it
            if (tabs_->currentIndex() != 1)
                break;
            const QPoint p(Between(-5, 120), Between(-5, 131));
            ClickAt(MadeWidget(Form1->Image2), p);
            const bool onPicture = p.x() >= 0 && p.y() >= 0 && p.x() < 115 && p.y() < 126;
            if (onPicture) {
                if (const auto cell = GlyphCellAt(p.x(), p.y())) {
                    chosenGlyph_ = *cell;
                    ++glyphChoices_;
                }
                // A click that hits no cell shows the code of the current one again.
                clickedGlyphs_ = true;
            }
            CheckGlyphPicture();
            break;
        }
        case 10: { // choose a number system
            const auto buttons = MadeWidget(Form1->RadioGroup1)->findChildren<QRadioButton*>();
            if (tabs_->currentIndex() == 0 && !buttons.empty())
                QTest::mouseClick(
                    buttons.at(static_cast<qsizetype>(Next(static_cast<unsigned>(buttons.size())))),
                    Qt::LeftButton);
            break;
        }
        case 12: { // the glyph page: a click on the editor, the small glyphs or a button
            if (tabs_->currentIndex() != 3)
                break;
            switch (Next(8)) {
            case 0:
                QTest::mouseClick(MadeWidget(Form1->Button1), Qt::LeftButton);
                Cleared();
                break;
            case 1:
                QTest::mouseClick(MadeWidget(Form1->Button2), Qt::LeftButton);
                Inverted();
                break;
            case 2:
            case 3: { // a small glyph, or a grid line between them
                const QPoint p(Between(-3, 156), Between(-3, 31));
                ClickAt(MadeWidget(Form1->Image4), p);
                ClickedSmallGlyphs(p);
                break;
            }
            default: { // the editor, near or on a grid line
                const QPoint p(Between(-3, 104), Between(-3, 164));
                const bool twice = Next(8) == 0;
                ClickAt(MadeWidget(Form1->Image3), p, twice);
                ClickedEditor(p);
                break;
            }
            }
            CheckGlyphPage();
            break;
        }
        case 11: { // click anywhere in the window
            QWidget* window = MadeWidget(Form1);
            const QPoint p(Between(0, 424), Between(0, 224));
            QWidget* target = window->childAt(p);
            if (!target)
                target = window;
            const auto before = SegmentState;
            const bool onDigit = target == MadeWidget(Form1->Image1);
            const bool onGlyphs = target == MadeWidget(Form1->Image2);
            const bool onEditor = target == MadeWidget(Form1->Image3);
            const bool onSmallGlyphs = target == MadeWidget(Form1->Image4);
            const bool onClear = target == MadeWidget(Form1->Button1);
            const bool onInvert = target == MadeWidget(Form1->Button2);
            const QPoint local = target->mapFrom(window, p);
            ClickAt(target, local);
            if (QWidget* popup = QApplication::activePopupWidget()) // an opened drop-down list
                popup->close();
            if (onDigit) {
                auto expected = before;
                for (std::size_t slot = 0; slot < 8; ++slot)
                    if (Segments[slot].Inside(local.x(), local.y())) {
                        expected[slot] = expected[slot] ? 0 : 1;
                        ++toggles_;
                    }
                ASSERT_EQ(SegmentState, expected) << "tick " << tick_;
                CheckDigitPicture();
            } else {
                ASSERT_EQ(SegmentState, before)
                    << "tick " << tick_ << ": a click beside the digit toggled it";
            }
            if (onGlyphs) {
                if (const auto cell = GlyphCellAt(local.x(), local.y())) {
                    chosenGlyph_ = *cell;
                    ++glyphChoices_;
                }
                clickedGlyphs_ = true;
                CheckGlyphPicture();
            }
            if (onEditor)
                ClickedEditor(local);
            if (onSmallGlyphs)
                ClickedSmallGlyphs(local);
            if (onClear)
                Cleared();
            if (onInvert)
                Inverted();
            CheckGlyphPage();
            break;
        }
        }
        // The widgets show what the controls hold.
        ASSERT_EQ(entry_->text().toStdString(), Form1->LabeledEdit3->Text()) << "tick " << tick_;
    }

    // The model follows a click on the glyph page: a dot strictly between
    // grid lines toggles, a small glyph strictly inside its cell is chosen.
    void ClickedEditor(QPoint p) {
        if (p.x() > 0 && p.x() < 100 && p.x() % 20 != 0 && p.y() > 0 && p.y() < 160 &&
            p.y() % 20 != 0) {
            glyphs_[slot_][static_cast<std::size_t>(p.y() / 20)] ^=
                static_cast<std::uint8_t>(0x10 >> (p.x() / 20));
            ++dotToggles_;
        }
    }
    void ClickedSmallGlyphs(QPoint p) {
        if (p.x() > 0 && p.x() < 152 && p.x() % 19 != 0 && p.y() > 0 && p.y() < 28)
            slot_ = static_cast<std::size_t>(p.x() / 19);
    }
    void Cleared() { glyphs_[slot_] = {}; }
    void Inverted() {
        for (std::uint8_t& row : glyphs_[slot_])
            row ^= 0x1F;
    }

    void CheckGlyphPage() {
        ASSERT_EQ(static_cast<std::size_t>(CgramSlot), slot_) << "tick " << tick_;
        ASSERT_EQ(CgramGlyphs, glyphs_) << "tick " << tick_;
        CheckEditorPicture();
    }

    // Each dot of the editor in the colour of the chosen glyph's dot, the grid black.
    void CheckEditorPicture() {
        platform::TCanvas& canvas = Form1->Image3->Canvas();
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 5; ++column) {
                const bool lit = glyphs_[slot_][static_cast<std::size_t>(row)] & (0x10 >> column);
                ASSERT_EQ(canvas.Pixel(20 * column + 10, 20 * row + 10),
                          lit ? platform::RGB(0, 180, 0) : platform::clWhite)
                    << "tick " << tick_ << ", dot " << column << "," << row;
                ASSERT_EQ(canvas.Pixel(20 * column, 20 * row), platform::clBlack)
                    << "tick " << tick_;
            }
    }

    void CheckDigitPicture() {
        platform::TCanvas& canvas = Form1->Image1->Canvas();
        for (std::size_t slot = 0; slot < 8; ++slot) {
            const Rect& r = Segments[slot];
            const platform::TColor fill =
                canvas.Pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            ASSERT_EQ(fill, SegmentState[slot] ? platform::RGB(0, 180, 0) : platform::clWhite)
                << "tick " << tick_ << ", slot " << slot;
            ASSERT_EQ(canvas.Pixel(r.left, r.top), platform::clBlack)
                << "tick " << tick_ << ", slot " << slot;
        }
    }

    // The picture holds no red but the outline of the chosen cell.
    void CheckGlyphPicture() {
        platform::TCanvas& canvas = Form1->Image2->Canvas();
        int red = 0, misplaced = 0;
        for (int y = 0; y < 126; ++y)
            for (int x = 0; x < 115; ++x) {
                if (canvas.Pixel(x, y) != platform::clRed)
                    continue;
                ++red;
                const int c = chosenGlyph_.value_or(0) % 6, r = chosenGlyph_.value_or(0) / 6;
                const bool onOutline =
                    (x == 19 * c || x == 19 * c + 19)   ? (y >= 25 * r && y <= 25 * r + 25)
                    : (y == 25 * r || y == 25 * r + 25) ? (x >= 19 * c && x <= 19 * c + 19)
                                                        : false;
                misplaced += !onOutline;
            }
        ASSERT_EQ(misplaced, 0) << "tick " << tick_;
        ASSERT_EQ(red, chosenGlyph_ ? 88 : 0) << "tick " << tick_;
        if (clickedGlyphs_) {
            ASSERT_EQ(Form1->Edit1->Text(),
                      " 0x" + Hex(GlyphCodes[static_cast<std::size_t>(chosenGlyph_.value_or(0))]))
                << "tick " << tick_;
        }
    }

    void CheckAfterTick() {
        const int page = Form1->PageControl1->TabIndex();
        ASSERT_TRUE(page >= 0 && page <= 3);
        ++pageTicks_[page];

        if (page == 0) {
            for (std::size_t slot = 0; slot < 8; ++slot) {
                const int bit = selectors_[slot]->ItemIndex();
                if (bit >= 0 && bit <= 7)
                    portBits_[static_cast<std::size_t>(bit)] = SegmentState[slot];
            }
            unsigned code = 0;
            for (std::size_t bit = 0; bit < 8; ++bit)
                code |= static_cast<unsigned>(portBits_[bit]) << bit;
            const std::string& cathode = Form1->LabeledEdit1->Text();
            const std::string& anode = Form1->LabeledEdit2->Text();
            switch (Form1->RadioGroup1->ItemIndex()) {
            case 0: {
                std::string c, a;
                for (int bit = 7; bit >= 0; --bit) {
                    c += (code >> bit & 1) ? '1' : '0';
                    a += (code >> bit & 1) ? '0' : '1';
                }
                ASSERT_EQ(cathode, c) << "tick " << tick_;
                ASSERT_EQ(anode, a) << "tick " << tick_;
                break;
            }
            case 1:
                ASSERT_EQ(cathode, std::to_string(code)) << "tick " << tick_;
                ASSERT_EQ(anode, std::to_string(255 - code)) << "tick " << tick_;
                break;
            case 2:
                ASSERT_EQ(cathode, "0x" + Hex(code)) << "tick " << tick_;
                ASSERT_EQ(anode, "0x" + Hex(255 - code)) << "tick " << tick_;
                break;
            default:
                FAIL() << "tick " << tick_ << ": no number system chosen";
            }
        }

        if (page == 1) {
            const std::string& entry = Form1->LabeledEdit3->Text();
            const std::size_t length = CodePoints(entry);
            ASSERT_LE(length, 40u) << "tick " << tick_ << ": entry '" << entry << "'";
            longestEntry_ = std::max(longestEntry_, length);
            ASSERT_TRUE(OnlyShownAsThemselves(entry))
                << "tick " << tick_ << ": entry '" << entry << "'";
            const auto bytes = core::cp1251::FromUtf8(entry);
            ASSERT_TRUE(bytes.has_value()) << "tick " << tick_;
            core::TLcdTextEncoder encoder;
            ASSERT_EQ(Form1->Memo1->Text(), core::cp1251::ToUtf8(encoder.Encode(*bytes)))
                << "tick " << tick_;
            // The widget as well, now and then: reading it back costs more than the tick.
            // Raw text, since toPlainText turns a no-break space into a plain one.
            if (tick_ % 97 == 0) {
                ASSERT_EQ(static_cast<QPlainTextEdit*>(MadeWidget(Form1->Memo1))
                              ->document()
                              ->toRawText()
                              .toStdString(),
                          Form1->Memo1->Text())
                    << "tick " << tick_;
            }
        }

        if (page == 3) {
            ASSERT_EQ(Form1->LabeledEdit4->Text(), RowList(glyphs_[slot_])) << "tick " << tick_;
            std::string array = "{\n";
            for (std::size_t slot = 0; slot < 8; ++slot)
                array += "    /* " + std::to_string(slot) + " */ " + RowList(glyphs_[slot]) +
                         (slot < 7 ? ",\n" : "\n");
            ASSERT_EQ(Form1->Memo2->Text(), array + "}") << "tick " << tick_;
        }

        const std::string& code = Form1->Edit1->Text();
        ASSERT_TRUE(code.empty() || (code.size() == 5 && code.rfind(" 0x", 0) == 0 &&
                                     std::isxdigit(static_cast<unsigned char>(code[3])) &&
                                     std::isxdigit(static_cast<unsigned char>(code[4])) &&
                                     !std::islower(static_cast<unsigned char>(code[3])) &&
                                     !std::islower(static_cast<unsigned char>(code[4]))))
            << "tick " << tick_ << ": '" << code << "'";
    }

    std::mt19937 rng_;
    long tick_ = 0, events_ = 0, toggles_ = 0, glyphChoices_ = 0, dotToggles_ = 0;
    std::array<long, 4> pageTicks_{};
    std::array<GlyphRows, 8> glyphs_{}; // the glyph page's glyphs, by slot
    std::size_t slot_ = 0;              // and the slot it edits
    std::size_t longestEntry_ = 0;
    std::array<std::uint8_t, 8> portBits_{};
    std::optional<int> chosenGlyph_;
    bool clickedGlyphs_ = false;
    QTabWidget* tabs_ = nullptr;
    QLineEdit* entry_ = nullptr;
    std::array<platform::TComboBox*, 9> selectors_{};
};

TEST(Soak, MillionTicksWithChangingInput) {
    Soak soak;
    soak.Run();
}

} // namespace
