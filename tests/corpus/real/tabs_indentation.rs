pub struct Tabs {
	/// Indented with a tab.
	pub a: u8,
	pub	b:	u16,
		c: [u8;	4],
}
