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

// The card's own centre, kept on the box while no entry shows it.
const char* const kKartMerkezi = "velt_kartMerkezi";

// The centre the box stands for: its entry's, or with none selected the card's own.
int secilenMerkez(const QComboBox* combo)
{
    if (combo && combo->currentIndex() < 0)
        return combo->property(kKartMerkezi).toInt();
    return satirMerkezi(combo ? combo->currentIndex() : -1);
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
    // A new card (-1) takes the user's own centre, else the first entry. An existing card of a
    // centre outside the list selects none and keeps its own: saved, it stays in its centre (a
    // shared card of centre 0 is not moved into the user's), and a user with a centre of his own
    // is refused it by sm_kartkontrol, as the write right has it.
    int konum = sm_listeindeksi(kartMerkezi);
    if (konum < 0 && kartMerkezi < 0)
        konum = qMax(sm_listeindeksi(kendi), combo->count() ? 0 : -1);
    combo->setProperty(kKartMerkezi, qMax(kartMerkezi, 0));
    combo->setCurrentIndex(konum);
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
    if (secilenMerkez(combo) == kendi)
        return true;
    scm_mesaj_kritikdur(QStringLiteral("Seçili Kart Yetki Sorumluluğunuzda Değil"));
    return false;
}

int sm_secilenid(const QComboBox* combo)
{
    if (!merkezli() || !combo || combo->count() == 0)
        return 0;
    return secilenMerkez(combo);
}

} // namespace core
