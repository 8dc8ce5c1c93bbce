// Text entry over the common one-value frame.
#include "textgirteklifrm.h"

#include "yerel_dialog_sonuclari.h"

#include <QLineEdit>

namespace core {

Ttextgirteklifrm::Ttextgirteklifrm(QWidget* parent)
    : DegerGirisi("Ttextgirteklifrm", QStringLiteral("Metin Gir"), QStringLiteral("Metin"), new QLineEdit, parent)
{
}

bool Ttextgirteklifrm::metinSor(const QString& prompt, const QString& varsayilan)
{
    return sor(yerel::metin, prompt, varsayilan, true);
}

} // namespace core
