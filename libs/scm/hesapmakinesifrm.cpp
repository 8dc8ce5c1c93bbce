// Calculator window: buttons and keys feed the calculator rules; keys are caught at window level
// by their Windows key codes' Qt equivalents (keypad keys, digit keys, Delete for ".", and so on).
#include "hesapmakinesifrm.h"

#include "mesajlar.h"
#include "sayi_metin.h"
#include "ui/dialog_seam.h"

#include <QVBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace scm {

// The window holds no arithmetic: buttons and keys become short key texts that bas hands to
// makine_, and guncelle then copies its display and tape to the widgets. Code that changes makine_
// directly must call guncelle itself, or the screen stays behind. The result remains in makine_
// for the caller to read; an accepting close is possible only when the "Sonucu Kullan" button is
// offered.
Thesapmakinesifrm::Thesapmakinesifrm(bool sonucGoster, double baslangic, QWidget* parent)
    : DegerDialog(QStringLiteral("VELT Hesap Makinesi"), parent), makine_(baslangic)
{
    setObjectName(QStringLiteral("Thesapmakinesifrm"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Label1->hide();
    // makine_ reports errors only through this hook; unset, a division by zero would go by without
    // a message.
    makine_.hataBildir = [](const QString& m) { mesaj_kritikdur(m); };

    f1 = new QLabel(this);
    f1->setObjectName(QStringLiteral("f1"));
    f1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f1->setStyleSheet(QStringLiteral("QLabel{background:black;color:#33ff66;font:bold 16pt 'Arial';padding:4px;}"));
    govde->addWidget(f1);

    auto* izgara = new QGridLayout;
    const char* dugmeler[5][4] = {{"MC", "MR", "M+", "C"},
                                  {"7", "8", "9", "/"},
                                  {"4", "5", "6", "x"},
                                  {"1", "2", "3", "-"},
                                  {"0", ".", "<", "+"}};
    for (int s = 0; s < 5; ++s)
        for (int k = 0; k < 4; ++k) {
            const QString yazi = QLatin1String(dugmeler[s][k]);
            auto* b = new QPushButton(yazi, this);
            // With no focus on the buttons, Space or Enter cannot press the one clicked last.
            b->setFocusPolicy(Qt::NoFocus);
            b->setMinimumSize(40, 30);
            izgara->addWidget(b, s, k);
            connect(b, &QPushButton::clicked, this, [this, yazi] { bas(yazi); });
        }
    auto* esit = new QPushButton(QStringLiteral("="), this);
    esit->setFocusPolicy(Qt::NoFocus);
    izgara->addWidget(esit, 5, 0, 1, 4);
    connect(esit, &QPushButton::clicked, this, [this] { bas(QStringLiteral("=")); });
    govde->addLayout(izgara);

    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("İşlem"), QStringLiteral("Değer")});
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 150);
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    govde->addWidget(DBGrid1);
    // The row's value becomes the display, the pending operation is dropped, and the value is
    // appended to the tape as a new row, hence the refresh.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int satir) {
        makine_.seritSatiri(satir);
        guncelle();
    });

    // "Sonucu Kullan" replaces the picture button of the frame.
    tamam->hide();
    sonucuKullan = new QPushButton(QStringLiteral("Sonucu Kullan"), this);
    sonucuKullan->setObjectName(QStringLiteral("tamam"));
    sonucuKullan->setFocusPolicy(Qt::NoFocus);
    sonucuKullan->setVisible(sonucGoster);
    govde->addWidget(sonucuKullan);
    connect(sonucuKullan, &QPushButton::clicked, this, &Thesapmakinesifrm::tamamClick);
    guncelle();
}

QPushButton* Thesapmakinesifrm::dugme(const QString& yazi) const
{
    // The first button with this text wins; the tool buttons of the frame are not searched.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == yazi)
            return b;
    return nullptr;
}

void Thesapmakinesifrm::guncelle()
{
    f1->setText(makine_.ekran());
    const auto& serit = makine_.serit();
    // All rows are filled anew. The table owns its items and deletes the one a new item replaces,
    // so nothing is freed here.
    DBGrid1->setRowCount(int(serit.size()));
    for (int i = 0; i < serit.size(); ++i) {
        DBGrid1->setItem(i, 0, new QTableWidgetItem(serit.at(i).A));
        auto* b = new QTableWidgetItem(genelMetin(serit.at(i).B));
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        DBGrid1->setItem(i, 1, b);
    }
    if (!serit.isEmpty())
        DBGrid1->scrollToBottom();
}

void Thesapmakinesifrm::bas(const QString& yazi)
{
    // The button's text is the key text, so "M+" is taken whole as one two-character key.
    makine_.tusla(yazi, 0);
    guncelle();
}

// A display that reads as no number is told and kept for correction, not closed on.
void Thesapmakinesifrm::tamamClick()
{
    // The button is tested first because sonucDegeri reports an unreadable display. isHidden is
    // used, not isVisible, which is also false while the window itself is not shown.
    if (!sonucuKullan->isHidden() && makine_.sonucDegeri())
        done(-1);
}

void Thesapmakinesifrm::showEvent(QShowEvent* olay)
{
    DegerDialog::showEvent(olay);
    // The display keeps its starting value but counts as not typed, so the first digit replaces
    // it: 250 followed by 7 shows 7, not 2507.
    makine_.basla();
    raise();
    activateWindow();
}

bool Thesapmakinesifrm::onizlemeTus(QObject*, QKeyEvent* olay)
{
    // Period, comma and the operator characters count only from the keypad. Digits, C, Delete and
    // Backspace count from either part of the keyboard.
    const bool tustakimi = olay->modifiers() & Qt::KeypadModifier;
    const int k = olay->key();
    QString yazi;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        yazi = QString::number(k - Qt::Key_0);
    else if (k == Qt::Key_Delete || (tustakimi && (k == Qt::Key_Period || k == Qt::Key_Comma)))
        yazi = QStringLiteral(".");
    else if (k == Qt::Key_Execute || (tustakimi && k == Qt::Key_Plus))
        yazi = QStringLiteral("+");
    else if (k == Qt::Key_Insert || (tustakimi && k == Qt::Key_Minus))
        yazi = QStringLiteral("-");
    else if (k == Qt::Key_Print || (tustakimi && k == Qt::Key_Asterisk))
        yazi = QStringLiteral("x");
    else if (k == Qt::Key_Help || (tustakimi && k == Qt::Key_Slash))
        yazi = QStringLiteral("/");
    else if (k == Qt::Key_C)
        yazi = QStringLiteral("C");
    else if (k == Qt::Key_Backspace)
        yazi = QStringLiteral("<");
    if (!yazi.isEmpty()) {
        bas(yazi);
        return true;
    }
    // Enter completes the sum first: 12, +, 3, Enter shows 15, and the window closes with it if
    // "Sonucu Kullan" is offered. Otherwise Enter only calculates.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        bas(QStringLiteral("="));
        // "=" has told already when the display reads as no number; it is not told twice.
        if (!sonucuKullan->isHidden() && makine_.ekranDegeri())
            tamamClick();
        return true;
    }
    if (k == Qt::Key_Escape) {
        kapat->click();
        return true;
    }
    // Keys without a meaning here go on to their usual handling.
    return false;
}

void Thesapmakinesifrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    const QString tuslar = cevap.value.toString();
    // The answer is typed as a key string: "12+3=" leaves 15 on the display. Memory keys advance
    // by two characters; an unknown one returns 0 and is skipped by one, so the loop always ends.
    for (int i = 0; i < tuslar.size();) {
        const int n = makine_.tusla(tuslar, i);
        i += n > 0 ? n : 1;
    }
    guncelle();
}

int Thesapmakinesifrm::varsayilanSonuc()
{
    // Enter at once: "=" and, when "Sonucu Kullan" is offered, take the result.
    makine_.islem(HesapMakinesi::Esit);
    guncelle();
    // The value is a modal result: -1 accepts, 1 refuses. Without the button there is no result to
    // take, so the window counts as merely closed.
    return sonucuKullan->isHidden() ? 1 : -1;
}

} // namespace scm
