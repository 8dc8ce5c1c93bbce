// The administration window's pages that the manager's own windows fill: 1 firm cards,
// 5 responsibility centres, 6 TCP servers, 8 user groups, 9 server applications.
#pragma once

namespace manager {

void registerManagerPages();

} // namespace manager
