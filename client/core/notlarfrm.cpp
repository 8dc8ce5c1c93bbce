// The card notes window: the rows of KartNotlari as lines, the keys as shortcuts of the window.
#include "notlarfrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "formliste.h"
#include "kart_notlari.h"
#include "yerel_dialog.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace core {

// Edits one card's note as plain text and stores it through KartNotlari, one row per line. After
// construction the caller runs notlariAc, which loads the rows, keeps the card's kind and ID for
// kaydet, and shows the window. The shortcuts click the buttons, so key and mouse take one path.
// Closing goes through closeEvent, which asks only while degisti_ is set: a text change sets it, a
// load or a successful save clears it.
Tnotlarfrm::Tnotlarfrm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("notlarfrm"));
    setWindowTitle(QStringLiteral("Not"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(217, 214, 197)); // 12965593
    setPalette(p);

    auto* ust = new QHBoxLayout;
    kapatButon = new QPushButton(QStringLiteral("Kapat [F4]"), this);
    kaydetButon = new QPushButton(QStringLiteral("Kaydet [F5]"), this);
    raporButon = new QPushButton(QStringLiteral("Rapor"), this); // no action
    // Without focus a click on a button leaves the caret in the note.
    for (QPushButton* b : {kapatButon, kaydetButon, raporButon}) {
        b->setFocusPolicy(Qt::NoFocus);
        ust->addWidget(b);
    }
    ust->addStretch(1);
    baglantiEdit = new QLineEdit(this);
    baglantiEdit->setObjectName(QStringLiteral("Edit1"));
    baglantiEdit->setReadOnly(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Not Bağlantısı"), baglantiEdit);
    metin = new QPlainTextEdit(this);
    metin->setObjectName(QStringLiteral("Memo1"));
    auto* dikey = new QVBoxLayout(this);
    dikey->addLayout(ust);
    dikey->addLayout(form);
    dikey->addWidget(metin, 1);
    resize(520, 400);

    connect(kapatButon, &QPushButton::clicked, this, &QWidget::close);
    connect(kaydetButon, &QPushButton::clicked, this, &Tnotlarfrm::kaydet);
    // Fires for text set by code as well as for typing, so notlariAc has to clear the flag after
    // loading.
    connect(metin, &QPlainTextEdit::textChanged, this, [this] { degisti_ = true; });
    const auto kisayol = [this](const QKeySequence& k, auto&& f) {
        connect(new QShortcut(k, this), &QShortcut::activated, this, f);
    };
    kisayol(QKeySequence(Qt::Key_F4), [this] { kapatButon->click(); });
    kisayol(QKeySequence(Qt::Key_Escape), [this] { kapatButon->click(); });
    kisayol(QKeySequence(Qt::Key_F5), [this] { kaydetButon->click(); });
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_Tab), [] { formliste_sec(); });
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_H), [] { scm_hesapmakinesi(0, 0); });
    formliste_ekle(this);
}

// Undoes the formliste_ekle of the constructor.
Tnotlarfrm::~Tnotlarfrm()
{
    formliste_kaldir(this);
}

void Tnotlarfrm::notlariAc(const QString& baglanti, int kartTuru, qint64 kartId)
{
    setWindowTitle(baglanti.isEmpty() ? QStringLiteral("Not") : QStringLiteral("Not [") + baglanti + u']');
    baglantiEdit->setText(baglanti);
    tur_ = kartTuru;
    kartId_ = kartId;
    try {
        metin->setPlainText(KartNotlari(ClientContext::current()->data.FirmaConnection).oku(tur_, kartId_).join(u'\n'));
    } catch (const DbError& e) {
        // Not shown: an empty text in its place, saved, would replace the stored note.
        scm_mesaj_kritikdur(e.message());
        // Deletion waits for the event loop, so the caller's pointer is good only until control
        // returns there.
        deleteLater();
        return;
    }
    // Must follow setPlainText, whose textChanged sets the flag; otherwise an untouched note would
    // ask on closing.
    degisti_ = false;
    YerelDialog::ekranOrtala(this, true, true);
    // The text takes the keys; the read-only link field before it in the tab order took them.
    metin->setFocus();
    show();
    raise();
    activateWindow();
}

// On false the window stays open with its text and changed flag as they were, so the save can be
// repeated.
bool Tnotlarfrm::kaydet()
{
    const QString metni = metin->toPlainText();
    // Splitting an empty text would give one empty row, so an empty note is sent as no rows; "a\n"
    // gives two, "a" and "".
    const QStringList satirlar = metni.isEmpty() ? QStringList() : metni.split(u'\n');
    ClientContext& c = *ClientContext::current();
    scm_bekleme_goster();
    try {
        KartNotlari(c.data.FirmaConnection).kaydet(tur_, kartId_, satirlar, c.login().kullanici(), saat());
    } catch (const DbError& e) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(e.message());
        return false;
    }
    scm_bekleme_kapat();
    // Cleared before close(), or closeEvent would ask about text just stored.
    degisti_ = false;
    close();
    // close() has scheduled the window's deletion, so nothing from here on uses its members.
    scm_mesaj_tamam(QStringLiteral("Cari Kart Notu Kaydedildi"));
    return true;
}

bool Tnotlarfrm::degisiklikOnayi()
{
    return scm_onay(QStringLiteral("Değişen bilgiler kaydedilmedi. Yine de çıkılsın mı?"));
}

void Tnotlarfrm::closeEvent(QCloseEvent* olay)
{
    if (degisti_ && !degisiklikOnayi()) {
        // An ignored close keeps the window open and also stops WA_DeleteOnClose from freeing it.
        olay->ignore();
        return;
    }
    olay->accept();
}

} // namespace core
