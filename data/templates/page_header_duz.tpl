<div class="header_wide">
<h1>DUZ News Network</h1>
</div>
