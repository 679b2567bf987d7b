#pragma once

/// "MyMainMenu": the career's menu, in the yard of a garage.
void RegisterMainMenu();
