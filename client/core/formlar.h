// The client's long-lived dialogs, one instance each, made in the start-up's order and kept
// until the program ends; windows reach them through the client context.
#pragma once

#include <functional>
#include <memory>

class QString;

namespace core {

class Tcarikartdetayfrm;
class Tchseckucukfrm;
class Tikincibirimfrm;
class Tmesaj2frm;
class Tmesajfrm;
class Tonayfrm;
class Tozelkodseckucukfrm;
class Tsayigirteklifrm;
class Tsorgubeklemefrm;
class Tsqlraporsuzfrm;
class Ttarihsecciftlifrm;
class Ttarihsecteklifrm;
class Tteklisecimfrm;
class Ttextgirteklifrm;

class Formlar {
public:
    // `adim` (when given) is told the name of each form before it is made.
    explicit Formlar(const std::function<void(const QString&)>& adim = {});
    ~Formlar();

    std::unique_ptr<Tteklisecimfrm> teklisecimfrm;
    std::unique_ptr<Tsorgubeklemefrm> sorgubeklemefrm;
    std::unique_ptr<Ttextgirteklifrm> textgirteklifrm;
    std::unique_ptr<Tmesaj2frm> mesaj2frm;
    std::unique_ptr<Tikincibirimfrm> ikincibirimfrm;
    std::unique_ptr<Tonayfrm> onayfrm;
    std::unique_ptr<Tmesajfrm> mesajfrm;
    std::unique_ptr<Ttarihsecteklifrm> tarihsecteklifrm;
    std::unique_ptr<Ttarihsecciftlifrm> tarihsecciftlifrm;
    std::unique_ptr<Tsayigirteklifrm> sayigirteklifrm;
    std::unique_ptr<Tsqlraporsuzfrm> sqlraporsuzfrm;
    std::unique_ptr<Tozelkodseckucukfrm> ozelkodseckucukfrm;
    std::unique_ptr<Tchseckucukfrm> chseckucukfrm;
    std::unique_ptr<Tcarikartdetayfrm> carikartdetayfrm;
};

// The dialogs of the current client context (made on first use when the program has not).
Tonayfrm& onayfrm();
Tmesajfrm& mesajfrm();
Tmesaj2frm& mesaj2frm();
Ttextgirteklifrm& textgirteklifrm();
Tsayigirteklifrm& sayigirteklifrm();
Ttarihsecteklifrm& tarihsecteklifrm();
Ttarihsecciftlifrm& tarihsecciftlifrm();
Tteklisecimfrm& teklisecimfrm();
Tikincibirimfrm& ikincibirimfrm();
Tsorgubeklemefrm& sorgubeklemefrm();
Tsqlraporsuzfrm& sqlraporsuzfrm();
Tozelkodseckucukfrm& ozelkodseckucukfrm();
Tchseckucukfrm& chseckucukfrm();
Tcarikartdetayfrm& carikartdetayfrm();

} // namespace core
