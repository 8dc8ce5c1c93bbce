// The log line of an unfilled entry, and the entries of the account-transaction window.
#include "opener_table.h"

#include <QtGlobal>

namespace core {

void logUnfilledEntry(const QString& name)
{
    qWarning("VELTEntegre: \"%s\" penceresi bu sürümde yok", qPrintable(name));
}

CariIslemPenceresi::CariIslemPenceresi()
    : islemAc(QStringLiteral("cariislem"), "islemAc"), yeniIslemAc(QStringLiteral("cariislem"), "yeniIslemAc"),
      yeniIslemAcCari(QStringLiteral("cariislem"), "yeniIslemAcCari"),
      yeniIslemAcCekSenet(QStringLiteral("cariislem"), "yeniIslemAcCekSenet"),
      yeniIslemAcBanka(QStringLiteral("cariislem"), "yeniIslemAcBanka"),
      yeniIslemAcKasa(QStringLiteral("cariislem"), "yeniIslemAcKasa"),
      yeniIslemAcPos(QStringLiteral("cariislem"), "yeniIslemAcPos"),
      yeniIslemAcKrediKarti(QStringLiteral("cariislem"), "yeniIslemAcKrediKarti")
{
}

} // namespace core
