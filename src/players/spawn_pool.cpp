#include "players/spawn_pool.h"

spawn_pool::spawn_pool(const std::string& name_) : points(0), name(name_) {}

spawn_pool::~spawn_pool() {}
