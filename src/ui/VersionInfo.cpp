#include "VersionInfo.h"
