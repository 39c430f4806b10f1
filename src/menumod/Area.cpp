// The menumod area; its routines arrive with their issues.
namespace korvan
{
}
