// ozelkod_alansec: asks which special-code field of stock cards (kind 1) or account cards (kind 2)
// a list or picker is to use, under the captions the firm gave the fields.
#pragma once

// The chosen field counted from 0, -1 when cancelled; any other kind answers 0 without asking.
int ozelkod_alansec(int tur);
