// The window stays open after a save, whatever its result; closing it drops unsaved changes.
#include "smtanimfrm.h"

#include "serverfrm.h"

namespace manager {

// Sets up the shared numbered-list editor for responsibility centres; this class adds only the
// texts, command names and the way the window opens. ac() creates the window on the heap,
// listeAc() loads the list before showing it, and closing the window frees it.
Tsmtanimfrm::Tsmtanimfrm(QWidget* parent)
    : NumberedListForm({"smtanimfrm", QStringLiteral("Sorumluluk Merkezleri"), QStringLiteral("SMNO"), QStringLiteral("SmNo"),
                        true, QStringLiteral("SM No ve Açıklama"), QStringLiteral("SMLISTESIVER"), QStringLiteral("SMLISTESIYAZ"),
                        QStringLiteral("%1 numaralı sorumluluk merkezi açıklaması değiştirilsin mi?"),
                        QStringLiteral("Sorumluluk merkezi açıklaması silinecek. Emin misiniz?"),
                        QStringLiteral("Sorumluluk Merkezleri Kaydedildi"), false, false},
                       parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

bool Tsmtanimfrm::listeAc()
{
    if (!yukle())
        return false;
    showInFront(this);
    return true;
}

Tsmtanimfrm* Tsmtanimfrm::ac()
{
    auto* window = new Tsmtanimfrm;
    if (window->listeAc())
        return window;
    // The window was not shown, so no close will free it through WA_DeleteOnClose.
    delete window;
    return nullptr;
}

} // namespace manager
