// u_sec: the client's picker operations, one per kind of list, by topic. Each writes its picker
// definition (sec_tanim.h) from the shared pieces (sec_parcalari.h) and runs it once.
#pragma once

#include "u_sec_cari.h"
#include "u_sec_cek.h"
#include "u_sec_depo.h"
#include "u_sec_evrak.h"
#include "u_sec_fiyat.h"
#include "u_sec_grup.h"
#include "u_sec_stok.h"
