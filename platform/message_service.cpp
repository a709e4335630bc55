#include "platform/message_service.h"
