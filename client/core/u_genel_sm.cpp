// The centre combo of cards over the login values: mode, own centre and the "id|name" list.
#include "u_genel_sm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "u_genel_metin.h"

#include <QComboBox>
#include <QWidget>

namespace core {
namespace {

LoginValues& giris() { return ClientContext::current()->login(); }
bool merkezli() { return giris().merkezCalismaSekli() == 1; }
QString bar() { return QStringLiteral("|"); }

// Field 1 of the list line at `konum` as a number, 0 when it is none.
int satirMerkezi(int konum)
{
    const QStringList liste = giris().merkezListesi();
    if (konum < 0 || konum >= liste.size())
        return 0;
    return metin_parca(liste.at(konum), 1, bar()).trimmed().toInt();
}

} // namespace

void sm_combodoldur(QWidget* panel, QComboBox* combo, int kartMerkezi)
{
    if (!merkezli())
        return;
    combo->clear();
    for (const QString& satir : giris().merkezListesi())
        combo->addItem(u'[' + metin_parca(satir, 1, bar()) + QStringLiteral("] ") + metin_parca(satir, 2, bar()));
    const int kendi = giris().sorumlulukMerkezi();
    combo->setEnabled(kendi == 0);
    // A centre outside the user's list selects the user's own centre, else the first entry.
    int konum = sm_listeindeksi(kartMerkezi);
    if (konum < 0)
        konum = sm_listeindeksi(kendi);
    combo->setCurrentIndex(konum >= 0 ? konum : (combo->count() ? 0 : -1));
    if (panel)
        panel->show();
}

int sm_listeindeksi(int merkez)
{
    const QStringList liste = giris().merkezListesi();
    for (int i = 0; i < liste.size(); ++i) {
        bool sayi = false;
        const int m = metin_parca(liste.at(i), 1, bar()).trimmed().toInt(&sayi);
        if (sayi && m == merkez)
            return i;
    }
    return -1;
}

bool sm_kartkontrol(const QComboBox* combo)
{
    const int kendi = giris().sorumlulukMerkezi();
    if (!merkezli() || kendi == 0)
        return true;
    if (satirMerkezi(combo ? combo->currentIndex() : -1) == kendi)
        return true;
    scm_mesaj_kritikdur(QStringLiteral("Seçili Kart Yetki Sorumluluğunuzda Değil"));
    return false;
}

int sm_secilenid(const QComboBox* combo)
{
    if (!merkezli() || !combo || combo->count() == 0)
        return 0;
    return satirMerkezi(combo->currentIndex());
}

} // namespace core
