#include "publish/publish_state.h"

tnPublishState& PublishState()
{
    static tnPublishState state;
    return state;
}
