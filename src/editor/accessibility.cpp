#include "editor/accessibility.h"

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>
#include <wx/dataview.h>
#include <wx/window.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

// The widget that takes the focus and the input: a multi-line text control's
// text view rather than its scrolled window.
AtkObject* AccessibleOf(wxWindow& window)
{
    return gtk_widget_get_accessible(window.GetConnectWidget());
}

// --- the up-down control's accessible object ---
//
// A window of ours is a plain container to ATK: no role but "panel" and no
// value. GTK makes one kind of accessible object for every widget of a
// class, and all windows of wx share one class; so the class hands out an
// object of our own where a widget has one, and GTK's otherwise.
constexpr char ownAccessibleKey[] = "tessarine-accessible";

using AccessibleGetter = AtkObject* (*)(GtkWidget*);

AccessibleGetter& ClassGetter()
{
    static AccessibleGetter getter = nullptr;
    return getter;
}

AtkObject* OwnOrClassAccessible(GtkWidget* widget)
{
    if (gpointer own = g_object_get_data(G_OBJECT(widget), ownAccessibleKey))
        return ATK_OBJECT(own);
    return ClassGetter()(widget);
}

void HandOutOwnAccessibles(GtkWidget* widget)
{
    GtkWidgetClass* type = GTK_WIDGET_GET_CLASS(widget);
    if (type->get_accessible == OwnOrClassAccessible)
        return;
    ClassGetter() = type->get_accessible;
    type->get_accessible = OwnOrClassAccessible;
}

struct SpinAccessible {
    GtkContainerAccessible parent;
    int minimum;
    int maximum;
    std::function<int()>* value;
};

struct SpinAccessibleClass {
    GtkContainerAccessibleClass parent;
};

GType SpinAccessibleType();

SpinAccessible* AsSpin(gpointer object)
{
    return G_TYPE_CHECK_INSTANCE_CAST(object, SpinAccessibleType(), SpinAccessible);
}

double CurrentValue(AtkValue* object)
{
    const SpinAccessible* spin = AsSpin(object);
    return spin->value && *spin->value ? (*spin->value)() : spin->minimum;
}

void GetValueAndText(AtkValue* object, gdouble* value, gchar** text)
{
    const double current = CurrentValue(object);
    if (value)
        *value = current;
    if (text)
        *text = g_strdup(std::to_string(static_cast<int>(current)).c_str());
}

AtkRange* GetRange(AtkValue* object)
{
    const SpinAccessible* spin = AsSpin(object);
    return atk_range_new(spin->minimum, spin->maximum, nullptr);
}

gdouble GetIncrement(AtkValue*)
{
    return 1;
}

// The bridge of AT-SPI still reads the value through the older calls.
void SetDouble(GValue* value, double number)
{
    std::memset(value, 0, sizeof *value);
    g_value_init(value, G_TYPE_DOUBLE);
    g_value_set_double(value, number);
}

void GetCurrentValue(AtkValue* object, GValue* value)
{
    SetDouble(value, CurrentValue(object));
}

void GetMinimumValue(AtkValue* object, GValue* value)
{
    SetDouble(value, AsSpin(object)->minimum);
}

void GetMaximumValue(AtkValue* object, GValue* value)
{
    SetDouble(value, AsSpin(object)->maximum);
}

void GetMinimumIncrement(AtkValue* object, GValue* value)
{
    SetDouble(value, GetIncrement(object));
}

void InitValueInterface(gpointer interface, gpointer)
{
    auto* iface = static_cast<AtkValueIface*>(interface);
    iface->get_value_and_text = GetValueAndText;
    iface->get_range = GetRange;
    iface->get_increment = GetIncrement;
    iface->get_current_value = GetCurrentValue;
    iface->get_minimum_value = GetMinimumValue;
    iface->get_maximum_value = GetMaximumValue;
    iface->get_minimum_increment = GetMinimumIncrement;
}

void FinalizeSpin(GObject* object)
{
    delete AsSpin(object)->value;
    G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)))->finalize(object);
}

void InitSpinClass(gpointer type, gpointer)
{
    G_OBJECT_CLASS(type)->finalize = FinalizeSpin;
}

GType SpinAccessibleType()
{
    static const GType type = [] {
        const GTypeInfo info = {sizeof(SpinAccessibleClass), nullptr, nullptr, InitSpinClass,
                                nullptr, nullptr, sizeof(SpinAccessible), 0, nullptr, nullptr};
        const GType registered = g_type_register_static(
            GTK_TYPE_CONTAINER_ACCESSIBLE, "TessarineSpinAccessible", &info, GTypeFlags(0));
        const GInterfaceInfo valueInfo = {InitValueInterface, nullptr, nullptr};
        g_type_add_interface_static(registered, ATK_TYPE_VALUE, &valueInfo);
        return registered;
    }();
    return type;
}

// GTK tells the accessible object it made itself that its widget is gone;
// this one is told the same way.
void ForgetWidget(GtkWidget*, gpointer accessible)
{
    gtk_accessible_set_widget(GTK_ACCESSIBLE(accessible), nullptr);
}

// --- the descriptions of a tree's pictures ---
//
// GTK makes the accessible object of a row's picture only when a screen
// reader first reads the row, and renews it when the row changes; each time
// it first applies the column's cell data for that row, as for drawing. So
// a cell function of the picture's renderer notes which row the renderer
// shows, and the picture's accessible object, of a type of ours, asks for
// that row's description. GTK measures and draws every row it shows through
// the same function, so all it does is note the row.

// What the picture renderer carries.
struct PictureRows {
    std::function<const char*(const wxDataViewItem&)> describe;
    // The row of the last cell data applied; wx's tree model keeps the item
    // in the row's iterator.
    gpointer item = nullptr;
};

GQuark PictureRowsKey()
{
    static const GQuark key = g_quark_from_static_string("tessarine-picture-rows");
    return key;
}

PictureRows* PictureRowsOf(GtkCellRenderer* renderer)
{
    return static_cast<PictureRows*>(g_object_get_qdata(G_OBJECT(renderer), PictureRowsKey()));
}

void NoteRow(GtkTreeViewColumn*, GtkCellRenderer*, GtkTreeModel*, GtkTreeIter* iter,
             gpointer rows)
{
    static_cast<PictureRows*>(rows)->item = iter->user_data;
}

void DeletePictureRows(gpointer rows)
{
    delete static_cast<PictureRows*>(rows);
}

struct PictureCellAccessible {
    GtkImageCellAccessible parent;
};

struct PictureCellAccessibleClass {
    GtkImageCellAccessibleClass parent;
};

void UpdatePictureCell(GtkCellAccessible* cell, gboolean emitSignal)
{
    auto* parentClass =
        GTK_CELL_ACCESSIBLE_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(cell)));
    if (parentClass->update_cache)
        parentClass->update_cache(cell, emitSignal);
    GtkCellRenderer* renderer = nullptr;
    g_object_get(cell, "renderer", &renderer, nullptr);
    if (!renderer)
        return;
    PictureRows* rows = PictureRowsOf(renderer);
    g_object_unref(renderer);
    if (!rows)
        return;
    // GTK applies the cell data right before each renewal; the row noted is
    // used once, so that an item deleted since is never asked about.
    const char* description = rows->describe(wxDataViewItem(std::exchange(rows->item, nullptr)));
    AtkImage* image = ATK_IMAGE(cell);
    if (!description || g_strcmp0(atk_image_get_image_description(image), description) == 0)
        return;
    atk_image_set_image_description(image, description);
    atk_object_set_description(ATK_OBJECT(cell), description);
}

void InitPictureCellClass(gpointer type, gpointer)
{
    GTK_CELL_ACCESSIBLE_CLASS(type)->update_cache = UpdatePictureCell;
}

GType PictureCellAccessibleType()
{
    static const GType type = [] {
        const GTypeInfo info = {sizeof(PictureCellAccessibleClass),
                                nullptr,
                                nullptr,
                                InitPictureCellClass,
                                nullptr,
                                nullptr,
                                sizeof(PictureCellAccessible),
                                0,
                                nullptr,
                                nullptr};
        return g_type_register_static(GTK_TYPE_IMAGE_CELL_ACCESSIBLE,
                                      "TessarinePictureCellAccessible", &info, GTypeFlags(0));
    }();
    return type;
}

GtkCellRenderer* PictureRenderer(GtkTreeViewColumn* column)
{
    GList* renderers = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column));
    GtkCellRenderer* picture = nullptr;
    for (GList* each = renderers; each && !picture; each = each->next) {
        if (GTK_IS_CELL_RENDERER_PIXBUF(each->data))
            picture = GTK_CELL_RENDERER(each->data);
    }
    g_list_free(renderers);
    return picture;
}

} // namespace

void SetAccessibleId(wxWindow& window, int designId)
{
    atk_object_set_accessible_id(AccessibleOf(window), std::to_string(designId).c_str());
}

void SetAccessibleName(wxWindow& window, const std::string& name)
{
    atk_object_set_name(AccessibleOf(window), name.c_str());
}

void MakeStatusBarRole(wxWindow& window)
{
    atk_object_set_role(AccessibleOf(window), ATK_ROLE_STATUSBAR);
}

void LabelBy(wxWindow& control, wxWindow& label)
{
    AtkObject* controlObject = AccessibleOf(control);
    AtkObject* labelObject = AccessibleOf(label);
    atk_object_set_name(controlObject, atk_object_get_name(labelObject));
    atk_object_add_relationship(controlObject, ATK_RELATION_LABELLED_BY, labelObject);
    atk_object_add_relationship(labelObject, ATK_RELATION_LABEL_FOR, controlObject);
}

void MakeSpinButtonAccessible(wxWindow& control, int minimum, int maximum,
                              std::function<int()> value)
{
    GtkWidget* widget = control.GetConnectWidget();
    GObject* object = G_OBJECT(g_object_new(SpinAccessibleType(), "widget", widget, nullptr));
    SpinAccessible* spin = AsSpin(object);
    spin->minimum = minimum;
    spin->maximum = maximum;
    spin->value = new std::function<int()>(std::move(value));
    atk_object_initialize(ATK_OBJECT(object), widget);
    atk_object_set_role(ATK_OBJECT(object), ATK_ROLE_SPIN_BUTTON);
    g_object_set_data_full(G_OBJECT(widget), ownAccessibleKey, object, g_object_unref);
    g_signal_connect(widget, "destroy", G_CALLBACK(ForgetWidget), object);
    HandOutOwnAccessibles(widget);
}

void AnnounceValueChanged(wxWindow& control)
{
    AtkObject* object = AccessibleOf(control);
    double value = 0;
    gchar* text = nullptr;
    if (!ATK_IS_VALUE(object))
        return;
    atk_value_get_value_and_text(ATK_VALUE(object), &value, &text);
    g_signal_emit_by_name(object, "value-changed", value, text);
    g_object_notify(G_OBJECT(object), "accessible-value");
    g_free(text);
}

// GTK chooses the accessible type of a cell by its renderer's class, so every
// picture cell of the program gets ours; it says nothing more than GTK's own
// where the renderer has no rows to describe.
void DescribeRowPictures(wxDataViewCtrl& tree,
                         std::function<const char*(const wxDataViewItem&)> describe)
{
    GtkTreeViewColumn* column = gtk_tree_view_get_column(GTK_TREE_VIEW(tree.GtkGetTreeView()), 0);
    GtkCellRenderer* picture = column ? PictureRenderer(column) : nullptr;
    wxCHECK_RET(picture, "the tree shows no pictures");
    // The renderer lives as long as the column, which calls the function.
    auto* rows = new PictureRows{std::move(describe)};
    g_object_set_qdata_full(G_OBJECT(picture), PictureRowsKey(), rows, DeletePictureRows);
    gtk_tree_view_column_set_cell_data_func(column, picture, NoteRow, rows, nullptr);
    gtk_cell_renderer_class_set_accessible_type(GTK_CELL_RENDERER_GET_CLASS(picture),
                                                PictureCellAccessibleType());
}
