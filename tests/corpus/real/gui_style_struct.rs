#[derive(Clone, Debug, PartialEq)]
#[cfg_attr(feature = "tarvo", derive(tarvo::Deserialize, tarvo::Serialize))]
#[cfg_attr(feature = "tarvo", tarvo(default))]
pub struct Style {
    pub override_font_id: Option<FontId>,
    pub text_styles: std::collections::BTreeMap<TextStyle, FontId>,
    #[cfg_attr(feature = "tarvo", tarvo(skip))]
    pub number_formatter: NumberFormatter,
    pub wrap: Option<bool>,
    pub spacing: Spacing,
    pub interaction: Interaction,
    pub visuals: Visuals,
    pub animation_time: f32,
    #[cfg(debug_assertions)]
    pub debug: DebugOptions,
    pub explanation_tooltips: bool,
}
